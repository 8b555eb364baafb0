#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/scene/component.h"

namespace corvallen {

template <class T>
struct Keyframe {
    float time;
    T value;
    /// How the value gets here from the key before.
    Ease ease = Ease::InOut;
};

/// Keyframed changes to nodes. It lasts until its last key or call.
///
///     player.AddClip("Enter")
///         .Move(balloon, {{0, {0, -600}}, {0.4f, {0, 0}, Ease::OutBack}})
///         .Fade(veil, {{0, 0}, {1, 1}});
class NodeClip {
public:
    explicit NodeClip(std::string name) : m_Name(std::move(name)) {}

    NodeClip& Move(Node& node, std::vector<Keyframe<Vec2>> keys);
    NodeClip& Scale(Node& node, std::vector<Keyframe<float>> keys);
    NodeClip& Turn(Node& node, std::vector<Keyframe<float>> keys);
    NodeClip& Fade(Node& node, std::vector<Keyframe<float>> keys);
    NodeClip& Colour(Node& node, std::vector<Keyframe<Color>> keys);
    /// Calls the action when playback passes that time.
    NodeClip& Call(float time, std::function<void()> action);
    NodeClip& Loop();

    const std::string& Name() const { return m_Name; }
    float Length() const { return m_Length; }

private:
    friend class ClipPlayer;
    struct Cue {
        float time;
        std::function<void()> action;
    };

    template <class T, class Apply>
    NodeClip& AddTrack(Node& node, std::vector<Keyframe<T>> keys, Apply apply);

    std::string m_Name;
    std::vector<std::function<void(float time)>> m_Tracks;
    std::vector<Cue> m_Cues;
    float m_Length = 0;
    bool m_Loop = false;
};

/// Plays one of its clips at a time. The first clip is the default one. Hiding the node stops it.
class ClipPlayer : public Component {
public:
    NodeClip& AddClip(std::string name);

    /// Shows the clip's start at once. A clip that is playing already goes on; an unknown one is logged as missing.
    void Play(std::string_view clip);
    void Play();
    /// Leaves the nodes as they stand; the next `Play` starts from the beginning.
    void Stop() { m_Clip = nullptr; }
    bool IsPlaying() const { return m_Clip != nullptr; }
    bool IsPlaying(std::string_view clip) const { return m_Clip && m_Clip->Name() == clip; }

    /// A clip that does not loop has ended; it gets the clip's name.
    Slot<const std::string&> Completed;
    bool m_PlayOnShow = false;

    void OnShow() override;
    void OnHide() override { Stop(); }
    void OnAnimate() override;

private:
    bool RunCues(const NodeClip& clip, float until);

    std::deque<NodeClip> m_Clips;
    const NodeClip* m_Clip = nullptr;
    float m_Time = 0;
    /// Cues up to this time have been called.
    float m_CuedUntil = 0;
    int m_Starts = 0;
};

}  // namespace corvallen
