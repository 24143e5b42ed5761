#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace glyphspin::drive {

/// What is on the screen, back to front. Points and boxes are as seen, after every scale and turn.
struct Look {
    struct Button {
        std::string id;
        bool active = false;
        Box box;
        /// Only a toggle has one.
        std::optional<bool> state;
    };

    struct Square {
        std::string name;
        char letter = ' ';
        std::string owner;
        Point centre;
        /// A touch at the centre would reach this square.
        bool inView = false;
    };

    struct Text {
        std::string text;
        Box box;
    };

    std::string scene;
    bool changing = false;
    std::vector<std::string> dialogs;
    std::vector<std::string> banners;
    std::vector<Button> buttons;
    std::vector<Square> squares;
    std::vector<Text> texts;
    std::vector<std::string> pictures;
    std::vector<Text> fields;
    std::optional<Alert> alert;
    /// Since the last look.
    std::vector<std::string> sounds;
    std::vector<std::string> opened;
    std::vector<std::string> problems;
    LiveCounts live;
};

/// Everything but the sounds and the addresses opened, which the back end knows.
Look lookAt(Platform& platform);

}  // namespace glyphspin::drive
