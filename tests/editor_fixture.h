// Shared set-up of the editor's tests: key messages as the window procedure
// delivers them, and a temporary working folder holding the tiny data set,
// with a headless display, for tests that load images and enemy files.
#pragma once
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "data_fixture.h"
#include "data_folder.h"
#include "editor_state.h"
#include "fatal.h"
#include "keys.h"
#include "locked_folder.h"
#include "menu.h"
#include "mouse.h"
#include "platform/platform.h"

namespace vk = platform::vk;

// A key-down message: the flag is set, then the editor's menu step runs.
inline void keyDownMessage(EditorState& editor, int code) {
    keyState[code] = 1;
    menuKeyDown(editor, keyState, code);
}

inline void keyUpMessage(int code) { keyState[code] = 0; }

inline void clearKeys() { keyState = KeyState{}; }

class EditorFolder : public DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        platform::useHeadless({});
        resetMouseDevice();
        clearKeys();
    }
    void TearDown() override {
        // startEditor gave the runtime this test's editor to keep on a stop.
        setStopHook(nullptr, nullptr);
        clearKeys();
        DataFolderTest::TearDown();
    }

    EditorState editor;
};
