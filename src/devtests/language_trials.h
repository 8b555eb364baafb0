#pragma once

#include <string>

#include "devtests/key_trial.h"

// Scratch behaviours that try out a formula or a library call, and write what they find to the debug log.
namespace corvallen {

/// Calls a method through a listener.
class ActionTest : public Component {
public:
    void OnFirstFrame() override;

private:
    void hmm(const std::string& text);
};

/// Writes numbers with two digits.
class asdasdsa : public Component {
public:
    void OnFirstFrame() override;
};

/// Writes a float.
class dottest : public Component {
public:
    void OnFirstFrame() override;
};

/// Shows that a routine does nothing until it is started.
class kalkal : public KeyTrial {
    void Try() override;
    Routine func();
};

/// Times two readings of the clock.
class mathlooptest : public KeyTrial {
    void Try() override;
};

/// Compares two versions as texts.
class versiontest : public Component {
public:
    std::string v1 = "1.1.1";
    std::string v2 = "2.1.0";

    void OnFirstFrame() override;
};

/// D, A and S write JSON, Space reads a sample of the server's opponents, and T splits `TimeSecond`.
class jsontest : public Component {
public:
    int TimeSecond = 0;

    /// Gives the number of opponents that it has read.
    static int Parse();

    void OnFrame() override;
};

class keyboardtest : public Component {};
/// Reads the arrow keys and keeps nothing of them.
class smoothmovetriggertest : public Component {
public:
    void OnFrame() override;
};

}  // namespace corvallen
