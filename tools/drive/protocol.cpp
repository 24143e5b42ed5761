/*
 * Translates between lines of text and calls on the simulator. `execute` passes a line to
 * `answer`, which reads the command word and then either returns data, for `look` and `frames`, or
 * lets `act` carry it out and returns an empty object. `Arguments` reads the rest of the line in
 * order and throws when it does not fit, and `answer` turns that into an `error` object, so the
 * session goes on. The `jsonOf` overloads build the description of the screen piece by piece.
 */
#include "drive/protocol.h"

#include <nlohmann/json.hpp>

#include <sstream>
#include <stdexcept>

#include "drive/simulator.h"

namespace glyphspin::drive {
namespace {

using Json = nlohmann::ordered_json;

/// The words after a command. Throws when they are not what is asked for.
class Arguments {
public:
    explicit Arguments(const std::string& line) : words_(line) {}

    // Answers an empty string when no words are left, which `end` relies on.
    std::string word() {
        std::string word;
        words_ >> word;
        return word;
    }

    /// All that follows the one blank after the last word.
    std::string rest() {
        std::string rest;
        // Drops just the one separating blank, so further blanks belong to the text: `type`, two
        // blanks and `hi` type a blank and then `hi`. If nothing follows, `getline` fails, so an
        // empty text counts as missing.
        words_.ignore();
        if (!std::getline(words_, rest)) throw std::runtime_error("an argument is missing");
        return rest;
    }

    Point point() {
        // Braces guarantee evaluation from left to right, so the first number is x. Arguments in
        // parentheses would not.
        const Point point{static_cast<float>(number()), static_cast<float>(number())};
        end();
        return point;
    }

    std::int64_t count() {
        const double count = number();
        if (count < 0) throw std::runtime_error("the number must not be negative");
        end();
        // Rounds up, so 2.5 counts as 3. The limit in `number` keeps the result within an `int`
        // too, which the `alert` command needs.
        return static_cast<std::int64_t>(std::ceil(count));
    }

    void end() {
        if (!word().empty()) throw std::runtime_error("too many arguments");
    }

private:
    double number() {
        double number = 0;
        if (!(words_ >> number) || std::abs(number) > 1e9) throw std::runtime_error("a number is needed");
        return number;
    }

    std::istringstream words_;
};

double rounded(float value) {
    // Keeps two decimals: 12.3456 becomes 1234.56, then 1235, then 12.35. The sum is done in
    // `double`, as a widened `float` would print with a long tail of digits.
    return std::round(double{value} * 100) / 100;
}

Json placed(Json json, Box box) {
    // The keys land after those already there, because `ordered_json` keeps the order of
    // insertion.
    json.update({{"x", rounded(box.x)},
                 {"y", rounded(box.y)},
                 {"w", rounded(box.width)},
                 {"h", rounded(box.height)}});
    return json;
}

Json jsonOf(const Look::Text& text) {
    return placed({{"text", text.text}}, text.box);
}

Json jsonOf(const Look::Button& button) {
    Json json = placed({{"id", button.id}, {"active", button.active}}, button.box);
    // Other buttons get no `state` key at all, which tells them from a toggle that is off.
    if (button.state) json["state"] = *button.state ? 1 : 0;
    return json;
}

Json jsonOf(const Look::Square& square) {
    // The letter is made a string because JSON would take a plain `char` for a number.
    return {{"name", square.name},           {"letter", std::string(1, square.letter)},
            {"owner", square.owner},         {"x", rounded(square.centre.x)},
            {"y", rounded(square.centre.y)}, {"inView", square.inView}};
}

template <class T>
Json jsonOf(const std::vector<T>& list) {
    // Starts as an array so that an empty list is written as `[]`; a default `Json` would be
    // `null`.
    Json json = Json::array();
    for (const T& entry : list) json.push_back(jsonOf(entry));
    return json;
}

Json jsonOf(const Look& look) {
    // Stays `null` when no alert is showing, so the key is present either way.
    Json alert;
    if (look.alert) {
        alert = {
            {"title", look.alert->title}, {"message", look.alert->message}, {"buttons", look.alert->buttons}};
    }
    const Json live{{"objects", look.live.objects},
                    {"timers", look.live.timers},
                    {"tweens", look.live.tweens},
                    {"listeners", look.live.listeners}};
    return {{"scene", look.scene},
            {"changing", look.changing},
            {"dialogs", look.dialogs},
            {"banners", look.banners},
            {"buttons", jsonOf(look.buttons)},
            {"squares", jsonOf(look.squares)},
            {"texts", jsonOf(look.texts)},
            {"pictures", look.pictures},
            {"fields", jsonOf(look.fields)},
            {"alert", alert},
            {"sounds", look.sounds},
            {"opened", look.opened},
            {"problems", look.problems},
            {"live", live}};
}

Key keyNamed(const std::string& name) {
    if (name == "return") return Key::Return;
    if (name == "backspace") return Key::Backspace;
    throw std::runtime_error("unknown key " + name);
}

Json timeFrames(Simulator& game, std::int64_t count) {
    std::vector<double> times;
    while (count-- > 0) times.push_back(game.timeFrame());
    // The floor is measured after the frames have run, so its drawing does not come between them.
    return {{"ms", times}, {"floor_ms", game.timeFloor()}};
}

// Arguments are read in full before the simulator is called, so a malformed `tap` fails without
// touching the game. A command that succeeds returns at once, and reaching a `throw` means that it
// failed or is unknown.
void act(Simulator& game, const std::string& command, Arguments& arguments) {
    if (command == "wait") return game.wait(arguments.count());
    if (command == "down") return game.down(arguments.point());
    if (command == "move") return game.move(arguments.point());
    if (command == "up") return game.up(arguments.point());
    if (command == "cancel") return game.cancel();
    if (command == "tap") return game.tap(arguments.point());
    if (command == "type") return game.platform.typeText(arguments.rest());
    if (command == "key") return game.platform.pressKey(keyNamed(arguments.rest()));
    if (command == "alert") {
        if (game.platform.alerts().choose(static_cast<int>(arguments.count()))) return;
        throw std::runtime_error("no alert with that button is showing");
    }
    if (command == "shot") {
        // Takes the rest of the line, so the file name may contain blanks.
        if (game.shot(arguments.rest())) return;
        throw std::runtime_error("the file cannot be written");
    }
    throw std::runtime_error("unknown command " + command);
}

Json answer(Simulator& game, const std::string& line) {
    // An empty line gets an answer as well: its command is the empty string, which `act` rejects
    // as unknown.
    try {
        Arguments arguments(line);
        const std::string command = arguments.word();
        if (command == "look") return jsonOf(game.look());
        if (command == "frames") return timeFrames(game, arguments.count());
        act(game, command, arguments);
        return Json::object();
    } catch (const std::runtime_error& error) {
        return {{"error", error.what()}};
    }
}

}  // namespace

std::string execute(Simulator& game, const std::string& line) {
    // An indent of -1 keeps the answer on one line, with line breaks inside strings escaped. Bytes
    // that are not valid UTF-8 are replaced, where the default would throw outside the `try` in
    // `answer`.
    return answer(game, line).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace glyphspin::drive
