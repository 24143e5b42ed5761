#pragma once

#include "platform/displayObject.h"
#include "state/savedGames.h"

namespace glyphspin {

class App;
class CountUpTimerMgr;
class Picture;

/// The clock of a Finder round, with the multiplier that falls as it runs and a bar that drains towards the
/// next fall. It begins standing at 0:00. Its position is its top-left corner.
class FinderTimer : public Group {
public:
    class Listener {
    public:
        /// The multiplier is about to fall. The point is the timer's middle, in its parent.
        virtual void redTimeExpireSFX(Point middle) = 0;
        /// It has fallen, or was restored below the highest.
        virtual void broadCastBonusChange(int multiplier) = 0;

    protected:
        ~Listener() = default;
    };

    FinderTimer(App& app, Listener& screen, Point position);

    void resetTimerForNewRound() { setSavedTimerInfo({}); }
    void pauseClockForGamePause();
    void resumeClockAfterPause();

    int returnSeconds() const;
    FinderTimerInfo returnClockSaveInfo() const { return {returnSeconds(), bonusX_, progresspercent_}; }
    /// Leaves the clock standing.
    void setSavedTimerInfo(const FinderTimerInfo& info);

private:
    void finishedIncrementDecrementBonus();
    void setBonusXAndResetProgress(int multiplier);
    void setProgressBar(double fraction);

    Listener& screen_;
    int bonusX_ = highestMultiplier;
    double progresspercent_ = 0;
    Picture* badge_;
    Picture* bar_;
    CountUpTimerMgr* clock_;
};

}  // namespace glyphspin
