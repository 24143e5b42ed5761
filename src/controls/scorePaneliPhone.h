#pragma once

#include <string_view>

#include "controls/scorePanelLook.h"
#include "platform/displayObject.h"
#include "state/playerCode.h"

namespace glyphspin {

class App;
class GameClock;
class Label;
class Picture;

/// A player's name and avatar with a title and a number or a clock. Finder and the Frenzy modes use it as it
/// is; Challenge has its `ChallengePanel` and the board game its `TurnPanel`. Its position is its top-left
/// corner. Each takes its tablet form by itself when `isIPhone` is off.
class ScorePanel : public Group, public PlayerPanel {
public:
    ScorePanel(App& app, PlayerId id, GameMode mode, Point position);

    PlayerId id() const { return id_; }
    /// Reads the name and the avatar again. The number and the clock go on as they were.
    virtual void refreshPlayerNamesAndIcons();
    void changedDefaultPlayerMidGame(PlayerId id);

    /// These two do nothing on a panel without a clock.
    void pauseClockForGamePause();
    void resumeClockAfterPause();

    void resetSameGame() override;
    void changeLettersOwned(int letters) override { changeTotalPoints(letters); }
    void changeTotalPoints(int points) override;
    void changeChallengeWords(int /*numWords*/) override {}
    int returnPlayerSeconds() const override;
    void setSavedPlayerSeconds(int seconds) override;

protected:
    App& app() const { return app_; }
    const ScorePanelLook& look() const { return look_; }
    Label& addLabel(std::string_view text, const constants::scorepanel::TextPoint& place);
    /// Shows this child in place of the number.
    void useClock(GameClock& clock);
    void showFullPanel();
    void showSmallPanel();
    void setTitle(std::string_view title);
    Picture& highlight() const { return bghilite_; }

private:
    void showName();
    Label& value() const;

    App& app_;
    PlayerId id_;
    ScorePanelLook look_;
    Picture& bg_;
    Picture& bghilite_;
    Picture& playerIcon_;
    Label& nameField_;
    Label& titleField_;
    Label& numLettersField_;
    GameClock* clock_ = nullptr;
};

}  // namespace glyphspin
