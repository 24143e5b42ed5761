/*
 * Gives the shared Frenzy screen its tracing board, its Clear, Enter and Hint buttons, and the
 * clock freeze that a Magic Word earns. A freeze is a pause with a timer that resumes play when it
 * runs out, and a further pause cancels that timer. The final time is stored when the game
 * finishes, for the caption of the posted picture.
 */
#include "frenzy/gamescreenfrenzy.h"

#include "board/postedPicture.h"
#include "controls/sfx_spin_fade.h"
#include "frenzy/frenzyPictures.h"
#include "frenzy/letterBoardFrenzy.h"
#include "frenzy/xml_frenzy.h"
#include "platform/platform.h"
#include "state/app.h"
#include "state/highScoreMgr.h"
#include "state/textUtils.h"

namespace glyphspin {
namespace {

using namespace constants::frenzy;

constexpr FrenzyVariant frenzy{.parse = parseFrenzyXML,
                               .wordSound = wordmadeSound,
                               .seenOverlay = pref::seenFrenzyOverlay,
                               .overlaygfx = ftoverlaygfx,
                               .unwantedHold = 5000,
                               .tooShortHold = 5000,
                               .hintHold = 20000};

constexpr Millis freezeTime = constants::frenzy::magicFreezeSeconds * 1000;

}  // namespace

FrenzyScreen::FrenzyScreen(App& app) : FrenzyScreenBase(app, frenzy) {}

LetterBoardBase& FrenzyScreen::addBoard(Group& holder) {
    // The screen is passed twice, once for each host role. The pointer keeps the derived type
    // because the Enter button calls playerClickedEnter, which LetterBoardFrenzy declares.
    tracingBoard_ = &holder.add<LetterBoardFrenzy>(app(), *this, *this, layout().letterspacing);
    return *tracingBoard_;
}

void FrenzyScreen::addPlayButtons() {
    addMainButton("clearBtn", forLayout(clearbtngfx, layout()), layout().clearbtnpoint, [this] {
        // The trace is looked at before playerClickedClear runs, so the test sees it as it was at
        // the tap. With nothing traced, the page stays where it is.
        if (!tracingBoard_->trace().empty()) jumpToPage(frenzyLengths.front());
        playerClickedClear();
    });
    addMainButton("enterBtn", forLayout(enterbtngfx, layout()), layout().enterbtnpoint, [this] {
        // Old dialogues go first, so that one raised by the new word is not taken away with them.
        killTimedDialoguesShowing();
        tracingBoard_->playerClickedEnter();
    });
    addMainButton("hintBtn", forLayout(hintbtngfx, layout()), layout().hintbtnpoint,
                  [this] { clickedHintButton(); });
}

void FrenzyScreen::possiblyFreezeForMagicWord(const std::string& word) {
    // No word is accepted twice, so a Magic Word is always a new find.
    const std::optional<std::string> magicWord = magicWordOf(puzzle(), word);
    if (!magicWord) return;
    app().sounds.play(Sound::quadtones);
    // When the game is already over, the word gets its sound but no freeze.
    if (!game().isFrenzyGameOver()) freezeClock(*magicWord);
}

void FrenzyScreen::freezeClock(const std::string& magicWord) {
    // This must come before the timer is set, because playPaused cancels freezeTimer_; the other
    // way round, nothing would end the freeze. A second Magic Word during a freeze therefore
    // starts the full time again.
    playPaused();
    freezeTimer_ = after(freezeTime, [this] { freezeTimerListener(); });
    showBanner({BannerKind::Magic, 9000, "Clock frozen!", "Magic Word: " + magicWord, "beginmagic"});
    add<SpinFade>(constants::effects::greenstarsgfx, returnTimedDialogueXY() + Point{100, 60});
}

void FrenzyScreen::freezeTimerListener() {
    playResumed();
    app().sounds.play(Sound::time_beep_softer);
    showBanner({BannerKind::Magic, 3000, "Clock freeze is over!", "Clock Restarted", "endmagic"});
}

void FrenzyScreen::playPaused() {
    // Without this, the timer could run out during some other pause and resume play in the middle
    // of it.
    freezeTimer_.cancel();
    FrenzyScreenBase::playPaused();
}

bool FrenzyScreen::gameFinished(int finalSeconds) {
    finalSecsForFacebook_ = finalSeconds;
    return HighScoreMgr(platform().documents)
        .newHighScoreFrenzyGame(finalSeconds, app().todayShortDate(), playerName(), savedGameMark());
}

std::optional<PostedPicture> FrenzyScreen::buildGraphicForFacebook() {
    const std::string caption = "This was my longest answer in Glyphspin Frenzy.\nMy final time was " +
                                secondsToTime(finalSecsForFacebook_) + ".";
    return buildPostedPicture(app(), board(), caption, {.wordChipsOnly = true});
}

}  // namespace glyphspin
