#include "devtests/widget_trials.h"

#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/text/numbers.h"
#include "engine/ui/text_input.h"

namespace corvallen {

void colortesting::OnFrame() {
    m_Sprite->SetColor({r, g, b, a});
}

void hello::OnFirstFrame() {
    Log::Debug("{}", FloatText(m_SpriteAnim->LocalBounds().Size().x));
}

void hello::OnFrame() {
    m_SpriteRURU->SetSprite(m_SpriteAnim->SpriteName());
}

void inkted::Try() {
    Log::Debug("?");
    m_Tween->Play();
}

void labeltest::OnFirstFrame() {
    Log::Debug("M_BALBE: {}", FloatText(m_Label->Style().size * m_Label->Style().lineSpacing));
}

void spritetestscript::OnFirstFrame() {
    Sprite& sprite = *GetNode().Get<Sprite>();
    sprite.SetSprite(std::string(sprite.SpriteName()));
    sprite.UseNaturalSize();
    Log::Debug("it is calleD");
}

void scripttest::OnCreate() {
    m_Input->Submitted.Add(*this, [this] { Log::Debug("SUBMIT: {}", m_Input->Value()); });
}

void scrolltest::OnFrame() {
    if (Input::KeyHeld(Key::Up)) {
        m_CurScrollpointer += Time::Delta();
    } else if (Input::KeyHeld(Key::Down)) {
        m_CurScrollpointer -= Time::Delta();
    }
    for (float row = 0; Node * item : m_ItemList) {
        item->SetLocalPosition({0, (m_CurScrollpointer + row++) * m_ItemHeight, item->LocalPosition().z});
    }
}

}  // namespace corvallen
