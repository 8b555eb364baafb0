#include "run/patterns/pattern_object_set.h"

#include "engine/render/camera.h"
#include "run/common/run_screen.h"
#include "run/patterns/pattern_object.h"

namespace corvallen {
namespace {

// The share by which the objects' distances grow for each unit of game speed above 1.
constexpr float kSpreadPerSpeed = 0.5f;

Rect BoxOf(const PatternObject& object) {
    return Rect::Around(object.GetNode().LocalPosition(), 2.0f * object.SpriteSize());
}

}  // namespace

void PatternObjectSet::OnCreate() {
    QXPoolGameObject::OnCreate();
    _screenCenterPosition = Camera::Main()->Position();
    _screenSize = ViewSize();
}

void PatternObjectSet::SetPatternObjectList() {
    _patternObjectList.clear();
    _patternObjectListOriginalPosition.clear();
    Gather(GetNode());
}

void PatternObjectSet::Gather(const Node& node) {
    if (auto* object = node.Get<PatternObject>()) {
        _patternObjectList.push_back(object);
        object->PatternObjectStateDelegate.Set(*this, &PatternObjectSet::PatternObjectDelegate);
    }
    for (const auto& child : node.Children()) {
        if (child->IsActiveSelf()) Gather(*child);
    }
}

void PatternObjectSet::PatternObjectDelegate(PatternObject& patternObject, int state) {
    if (IsRelayedPatternCode(state)) PatternObjectSetStateDelegate(*this, patternObject, state);
}

Rect PatternObjectSet::ObjectBounds() const {
    if (_patternObjectList.empty()) return {};
    Rect bounds = BoxOf(*_patternObjectList.front());
    for (const PatternObject* object : _patternObjectList) bounds = Union(bounds, BoxOf(*object));
    return bounds;
}

void PatternObjectSet::SetPatternSetSize() {
    const Rect bounds = ObjectBounds();
    const Vec2 offset = _screenCenterPosition - bounds.Centre();
    _patternSetSize = {isFullScreenSizeWidth ? _screenSize.x : bounds.Size().x,
                       isFullScreenSizeHeight ? _screenSize.y : bounds.Size().y};
    _patternSetCenterPosition = {isFullScreenSizeWidth ? 0 : offset.x, isFullScreenSizeHeight ? 0 : offset.y};
    ReadyPatternSetPosition();
}

void PatternObjectSet::ReadyPatternSetPosition() {
    const float x = EntryLine() + startPositionGap;
    GetNode().SetLocalPosition({x, -_patternSetCenterPosition.y, GetNode().LocalPosition().z});
}

void PatternObjectSet::InitSetPatternObjectListPosition() {
    for (const PatternObject* object : _patternObjectList) {
        _patternObjectListOriginalPosition.push_back(object->GetNode().LocalPosition());
    }
}

void PatternObjectSet::SetRelocationPatternObjects(float gameSpeed) {
    const std::vector<Vec3>& authored = _patternObjectListOriginalPosition;
    if (authored.empty()) InitSetPatternObjectListPosition();
    for (std::size_t i = 0; i < authored.size(); ++i) {
        const float spread = (gameSpeed - 1) * kSpreadPerSpeed * (authored[i].x - authored.front().x);
        _patternObjectList[i]->GetNode().SetLocalPosition(authored[i] + kRight * spread);
    }
    SetPatternSetSize();
}

void PatternObjectSet::ResetPatternObjects() {
    _patternSetScreenOutState = _patternSetScreenEndState = false;
    _patternSetScreenStartState = _patternSetScreenDestinationState = false;
}

void PatternObjectSet::MovePatternSet(bool isMove, PatternMove moveState) {
    _isMove = isMove;
    if (isMove && moveState == PatternMove::Start) TellObjects(&PatternObject::AnimationPlay);
    if (isMove && moveState == PatternMove::Resume) TellObjects(&PatternObject::AnimationResume);
    if (!isMove && moveState == PatternMove::Pause) TellObjects(&PatternObject::AnimationPause);
    if (!isMove && moveState == PatternMove::Stop) TellObjects(&PatternObject::AnimationStop);
    TranslatePatternSet(_patternSetMoveSpeed);
}

void PatternObjectSet::TellObjects(void (PatternObject::*operation)()) {
    for (PatternObject* object : _patternObjectList) (object->*operation)();
}

void PatternObjectSet::DestroyPatternObjects(int destroyType) {
    for (PatternObject* object : _patternObjectList) object->DestroyPatternObject(destroyType);
}

void PatternObjectSet::OnFrame() {
    if (!_isMove) return;
    TranslatePatternSet(_patternSetMoveSpeed);
    CheckPatternSetState();
}

void PatternObjectSet::TranslatePatternSet(float moveSpeed) {
    if (_isMove) GetNode().Translate(kLeft * (moveSpeed * Time::Delta()));
}

void PatternObjectSet::CheckPatternSetState() {
    // Read anew for each line: a listener may have reset this very set for its next use.
    const auto entered = [this] { return EntryLine() - GetNode().LocalPosition().x; };
    const auto report = [this](bool isPast, bool& crossed, const Slot<PatternObjectSet&>& event) {
        if (isPast && !std::exchange(crossed, true)) event(*this);
    };
    report(entered() >= _screenSize.x + _patternSetSize.x, _patternSetScreenOutState, PatternSetMoveScreenOut);
    report(entered() > _patternSetSize.x, _patternSetScreenEndState, PatternSetMoveScreenEnd);
    report(entered() > 0, _patternSetScreenStartState, PatternSetMoveScreenStart);
    report(entered() > _screenSize.x / 2 - destinationPosition.x, _patternSetScreenDestinationState,
           PatternSetMoveScreenDestination);
}

void CoinPatternSet::OnCreate() {
    PatternObjectSet::OnCreate();
    SetPatternObjectList();
}

void CoinPatternSet::ResetEachWith(auto... values) {
    ResetPatternObjects();
    for (PatternObject* object : PatternObjects()) {
        object->SetActivePatternObject(true);
        object->ResetPatternObject(values...);
    }
    SetPatternSetSize();
}

void CoinPatternSet::ResetPatternObjects(float /*gameSpeed*/, int gameLevel) {
    ResetEachWith(static_cast<float>(gameLevel));
}

void CoinPatternSet::ResetPatternObjects(float /*gameSpeed*/, int gameLevel, float weightLevel) {
    ResetEachWith(static_cast<float>(gameLevel), weightLevel);
}

}  // namespace corvallen
