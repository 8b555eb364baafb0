/*
 * Moves a meteor from right to left after a timed wait under a pooled warning. The owner calls
 * PlaceAtEntry before BeginWarning, because the warning takes the meteor's position at that
 * moment, then steps the wait and lastly the flight.
 */
#include "run/enemies/meteor_flight.h"

#include "foundation/pools/pool_manager.h"
#include "run/common/destroy_type.h"
#include "run/common/run_screen.h"
#include "run/effects/one_shot_effect.h"
#include "run/effects/warnings.h"

namespace corvallen {
MeteorFlight::MeteorFlight(Node& meteor, float halfWidth) : m_Meteor(&meteor), m_Reach(ViewSize().x / 2 + halfWidth) {}

void MeteorFlight::PlaceAtEntry(float y) {
    m_Meteor->SetPosition({m_Reach, y, m_Meteor->Position().z});
}

void MeteorFlight::BeginWarning() {
    EndWarning();
    m_Warned = 0;
    m_Warning = PoolManager::Spawn<MeteorWaningObject>(EffectName::kMeteorWarning);
    if (m_Warning) m_Warning->ResetSpriteObject(m_Meteor->Position());
}

float MeteorFlight::StepWarning() {
    m_Warned += Time::Delta();
    return m_Warned;
}

void MeteorFlight::EndWarning() {
    // The handle is cleared before the call, so a second EndWarning finds nothing and BeginWarning
    // can use it to release a leftover.
    if (MeteorWaningObject* warning = std::exchange(m_Warning, nullptr))
        warning->DestroyGameObject(DestroyType::kRemove);
}

bool MeteorFlight::Fly(float speed) {
    m_Meteor->Translate(kLeft * (speed * Time::Delta()));
    return m_Meteor->Position().x < -m_Reach;
}

}  // namespace corvallen
