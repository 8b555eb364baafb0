/*
 * Slides a group of objects leftward and reports as the box around them crosses lines on the
 * screen. A CoinPatternSet reset re-arms the reports, measures the box and places the set beyond
 * the right edge; MovePatternSet then starts it, and each frame moves first and checks the lines
 * afterwards. The lines are compared with the set's local x, shifted by _patternSetCenterPosition,
 * the offset from the box's centre to the screen's.
 */
#include "run/patterns/pattern_object_set.h"

#include "engine/render/camera.h"
#include "run/common/run_screen.h"
#include "run/patterns/pattern_object.h"

namespace corvallen {
namespace {

// The objects' distances from the first grow by 0.05 x 10, a half, for each unit of game speed above 1.
constexpr float kSpreadStep = 0.05f;
constexpr float kSpreadScale = 10;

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
    _patternObjectListOriginalPosition.reserve(_patternObjectList.size());
}

void PatternObjectSet::Gather(const Node& node) {
    if (auto* object = node.Get<PatternObject>()) {
        _patternObjectList.push_back(object);
        object->PatternObjectStateDelegate.Set(*this, &PatternObjectSet::PatternObjectDelegate);
    }
    for (const auto& child : node.Children()) {
        // A hidden child is skipped with its whole branch, so whatever is to join must be shown
        // when the list is gathered. Objects hidden later stay listed, which lets a reset show
        // them again.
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
    const float width = isFullScreenSizeWidth ? _screenSize.x : bounds.max.x - bounds.min.x;
    const float centreX = isFullScreenSizeWidth ? _screenCenterPosition.x : bounds.min.x + width / 2;
    const float height = isFullScreenSizeHeight ? _screenSize.y : bounds.max.y - bounds.min.y;
    const float centreY = isFullScreenSizeHeight ? _screenCenterPosition.y : bounds.min.y + height / 2;
    _patternSetSize = {width, height};
    _patternSetCenterPosition = _screenCenterPosition - Vec2{centreX, centreY};
    ReadyPatternSetPosition();
}

void PatternObjectSet::ReadyPatternSetPosition() {
    // With a screen 20 wide centred on 0, no gap and a box from 0 to 6 in local x, the offset is 0
    // - 3 = -3 and x = -3 + 3 + 10 = 10, which puts the box's left edge on the right screen edge.
    const float x = startPositionGap + _patternSetCenterPosition.x + _patternSetSize.x / 2 + _screenSize.x / 2;
    GetNode().SetLocalPosition({x, -_patternSetCenterPosition.y, GetNode().LocalPosition().z});
}

void PatternObjectSet::InitSetPatternObjectListPosition() {
    // This appends, so it must start from an empty list, or the indices would no longer match
    // those of the objects.
    for (const PatternObject* object : _patternObjectList) {
        _patternObjectListOriginalPosition.push_back(object->GetNode().LocalPosition());
    }
}

void PatternObjectSet::SetRelocationPatternObjects(float gameSpeed) {
    const std::vector<Vec3>& authored = _patternObjectListOriginalPosition;
    if (authored.empty()) InitSetPatternObjectListPosition();
    for (std::size_t i = 0; i < authored.size(); ++i) {
        // At speed 1.4 an object 6 units behind the first moves 0.4 * 0.05 * 6 * 10 = 1.2 further
        // right. Each call starts from the kept places, so repeated calls do not add up.
        const float spread = (gameSpeed - 1) * kSpreadStep * (authored[i].x - authored.front().x) * kSpreadScale;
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
    // This step uses the stored speed, so the speed has to be set before the call, as
    // ResumePatternObjectSet does.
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
    const auto x = [this] { return GetNode().LocalPosition().x; };
    const float halfScreen = _screenSize.x / 2;
    const auto report = [this](bool isPast, bool& crossed, const PatternSetMoveStateDelegate& event) {
        if (crossed || !isPast) return;
        // Marked before the event is raised: a listener may reset this set for its next use, and
        // marking it afterwards would undo that re-arming.
        crossed = true;
        event(*this);
    };
    const auto centre = [this] { return _patternSetCenterPosition.x; };
    const auto half = [this] { return _patternSetSize.x / 2; };
    // For the box in the example at ReadyPatternSetPosition, x starts at 10: the box begins to
    // show below 10, is wholly past the right edge below 4, and has left at -16.
    report(x() <= centre() - halfScreen - half(), _patternSetScreenOutState, PatternSetMoveScreenOut);
    report(x() < centre() + halfScreen - half(), _patternSetScreenEndState, PatternSetMoveScreenEnd);
    report(x() < centre() + half() + halfScreen, _patternSetScreenStartState, PatternSetMoveScreenStart);
    report(x() < centre() + half() + destinationPosition.x, _patternSetScreenDestinationState,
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
        // The reset follows the showing, so an object's own reset has the last word on whether it
        // stays visible. The number of values picks the ResetPatternObject overload.
        object->ResetPatternObject(values...);
    }
    // The box is measured last, since an object's reset may move it.
    SetPatternSetSize();
}

void CoinPatternSet::ResetPatternObjects(float /*gameSpeed*/, int gameLevel) {
    ResetEachWith(static_cast<float>(gameLevel));
}

void CoinPatternSet::ResetPatternObjects(float /*gameSpeed*/, int gameLevel, float weightLevel) {
    ResetEachWith(static_cast<float>(gameLevel), weightLevel);
}

}  // namespace corvallen
