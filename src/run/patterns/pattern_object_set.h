#pragma once

#include <vector>

#include "foundation/pools/qx_pool_objects.h"

namespace corvallen {

class PatternObject;

/// What a set tells its objects' animations when it starts or stops.
enum class PatternMove { Start = 1, Stop, Pause, Resume };

/// A pooled group of pattern objects that slides across the screen from the right. It reports, once a use, as the box
/// around its objects crosses four lines, and passes its objects' codes on. This base has no objects until
/// `SetPatternObjectList` is called.
class PatternObjectSet : public QXPoolGameObject {
public:
    /// The box takes the screen's extent and centre on that axis.
    bool isFullScreenSizeWidth = false;
    bool isFullScreenSizeHeight = true;
    /// How far beyond the right edge the box starts.
    float startPositionGap = 0;
    /// Its x is the destination line, from the screen's centre.
    Vec2 destinationPosition{0};

    using PatternObjectSetDelegate = Slot<PatternObjectSet&, PatternObject&, int>;
    using PatternSetMoveStateDelegate = Slot<PatternObjectSet&>;

    PatternObjectSetDelegate PatternObjectSetStateDelegate;
    /// The box begins to show, is wholly past the right edge, has reached the destination line, has left the screen.
    PatternSetMoveStateDelegate PatternSetMoveScreenStart;
    PatternSetMoveStateDelegate PatternSetMoveScreenEnd;
    PatternSetMoveStateDelegate PatternSetMoveScreenDestination;
    PatternSetMoveStateDelegate PatternSetMoveScreenOut;

    Vec2 PatternSetSize() const { return _patternSetSize; }
    /// Leftward, in world units a second.
    float PatternSetMoveSpeed() const { return _patternSetMoveSpeed; }
    void PatternSetMoveSpeed(float speed) { _patternSetMoveSpeed = speed; }
    const std::vector<PatternObject*>& PatternObjects() const { return _patternObjectList; }

    /// Passes on the codes from 100 to 200, and drops the others.
    virtual void PatternObjectDelegate(PatternObject& patternObject, int state);
    /// Gathers the shown objects below the node and listens to them.
    virtual void SetPatternObjectList();
    /// Keeps the objects' authored places, once.
    virtual void InitSetPatternObjectListPosition();
    /// Spreads the objects out from their authored places, more at a higher speed, and goes back to the start.
    virtual void SetRelocationPatternObjects(float gameSpeed);
    /// Measures the box, and places the set at its start.
    virtual void SetPatternSetSize();
    virtual void ReadyPatternSetPosition();

    /// Arms the four position events again.
    virtual void ResetPatternObjects();
    virtual void ResetPatternObjects(float /*resetValue*/) { ResetPatternObjects(); }
    virtual void ResetPatternObjects(float /*gameSpeed*/, int /*gameLevel*/) { ResetPatternObjects(); }
    virtual void ResetPatternObjects(float /*gameSpeed*/, int /*gameLevel*/, float /*weightLevel*/) {
        ResetPatternObjects();
    }

    /// A set that is told to move takes its first step at once.
    virtual void MovePatternSet(bool isMove, PatternMove moveState);
    /// Leftward, while the set moves.
    virtual void TranslatePatternSet(float moveSpeed);
    /// Raises each position event whose line the box has crossed, once a use.
    virtual void CheckPatternSetState();
    virtual void DestroyPatternObjects(int destroyType);

    void OnCreate() override;
    void OnFrame() override;

private:
    void Gather(const Node& node);
    Rect ObjectBounds() const;
    void TellObjects(void (PatternObject::*operation)());

    Vec2 _screenCenterPosition{0};
    Vec2 _screenSize{0};
    std::vector<PatternObject*> _patternObjectList;
    std::vector<Vec3> _patternObjectListOriginalPosition;
    /// From the box's centre to the screen's.
    Vec2 _patternSetCenterPosition{0};
    Vec2 _patternSetSize{0};
    float _patternSetMoveSpeed = 0;
    bool _isMove = false;
    // Each position event is raised once a use.
    bool _patternSetScreenOutState = false;
    bool _patternSetScreenEndState = false;
    bool _patternSetScreenStartState = false;
    bool _patternSetScreenDestinationState = false;
};

/// A set that finds its objects by itself, and at each reset shows and resets them and goes to its start. It carries
/// enemies as well as coins.
class CoinPatternSet : public PatternObjectSet {
public:
    using PatternObjectSet::ResetPatternObjects;
    void ResetPatternObjects(float gameSpeed, int gameLevel) override;
    void ResetPatternObjects(float gameSpeed, int gameLevel, float weightLevel) override;

    void OnCreate() override;

private:
    void ResetEachWith(auto... values);
};

}  // namespace corvallen
