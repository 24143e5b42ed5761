/*
 * Lets a player drag a row of avatars and stores the one that stops in the middle. While a finger
 * drags or a glide runs, only `holder_` moves; `settleAt` then hands its offset to the avatars and
 * wraps them round the ring. A release settles the row, glides it to the nearest resting place and
 * ends in `comeToRest`, which settles again and saves the choice.
 */
#include "controls/avatar_chooser.h"

#include "platform/picture.h"
#include "state/app.h"
#include "state/avatars.h"
#include "state/constants/chooseid.h"

namespace glyphspin {
namespace {

using constants::chooseid::icondata;

/// An avatar this close to the middle is magnified.
constexpr float middleReach = 7;
constexpr float glideMillisPerUnit = 5;

// Shifts by one ring at most, so `x` must lie less than a ring outside the range.
float wrapped(float x) {
    constexpr float ring = avatarCount * icondata.spacing;
    if (x > icondata.maxx) return x - ring;
    return x < icondata.minx ? x + ring : x;
}

/// Exactly halfway between two resting places goes to the left one.
float nearestRestingPlace(float x) {
    // With a spacing of 100, 50 goes to 0, 51 to 100 and -50 to -100.
    return std::ceil(x / icondata.spacing - 0.5F) * icondata.spacing;
}

}  // namespace

AvatarChooser::AvatarChooser(App& app, PlayerId player, Box window, Action onGrab)
    : Group(app.platform),
      app_(app),
      player_(player),
      onGrab_(std::move(onGrab)),
      holder_(add<Group>()),
      middleIconNum_(app.prefObject.getPref(pref::playerIcon(player))) {
    for (int number = 1; number <= avatarCount; ++number) {
        auto& icon = holder_.add<Picture>(avatarPicture(player, number), icondata.size);
        // The stored avatar starts at 0, with lower numbers to its left and higher ones to its
        // right before wrapping.
        icon.setX(wrapped(static_cast<float>(number - middleIconNum_) * icondata.spacing));
        if (number == middleIconNum_) icon.setScale(icondata.middlemagnify);
    }
    setPosition(window.centre());
    setClip(Box::around({}, window.size()));
    setTouchArea(*clip());
    onTouch([this](const Touch& touch) { return touched(touch); });
}

bool AvatarChooser::touched(const Touch& touch) {
    // A glide cannot be grabbed: its touches are consumed without effect.
    if (glide_.running()) return true;
    if (touch.phase == TouchPhase::Began) {
        onGrab_();
        takeFocus();
        app_.sounds.play(Sound::tap_light);
    } else if (hasFocus() && touch.phase == TouchPhase::Moved) {
        holder_.setX(touch.point.x - touch.start.x);
        checkMagnifyMiddleIcon();
    } else if (hasFocus() && touch.phase == TouchPhase::Ended) {
        // Whole units keep the avatars exactly a spacing apart.
        settleAt(std::round(touch.point.x - touch.start.x));
        snapToClosestLockingPosition();
    }
    return true;
}

void AvatarChooser::settleAt(float dx) {
    // The row goes back first, because the check for the middle adds its offset to that of each
    // avatar.
    holder_.setX(0);
    for (const auto& icon : holder_.children()) icon->setX(wrapped(icon->x() + dx));
    checkMagnifyMiddleIcon();
}

void AvatarChooser::checkMagnifyMiddleIcon() {
    int number = 0;
    for (const auto& icon : holder_.children()) {
        ++number;
        const bool inMiddle = std::abs(holder_.x() + icon->x()) < middleReach;
        // With no avatar within reach, the last one that was stays the chosen one.
        if (inMiddle) middleIconNum_ = number;
        // A scale of 1 means that the avatar has only now entered the middle, so the sound plays
        // once per entry.
        if (inMiddle && icon->scale() == 1) app_.sounds.play(Sound::swish2);
        icon->setScale(inMiddle ? icondata.middlemagnify : 1);
    }
}

void AvatarChooser::snapToClosestLockingPosition() {
    // The avatars stand whole spacings apart, even across the wrap, so the distance that the first
    // one needs suits them all.
    const float x = holder_.children().front()->x();
    glideDistance_ = nearestRestingPlace(x) - x;
    if (glideDistance_ == 0) return comeToRest();
    // A glide of 40 units takes 200 milliseconds.
    const auto time = static_cast<Millis>(std::abs(glideDistance_) * glideMillisPerUnit);
    glide_ = holder_.tween({.time = time, .easing = Easing::OutExpo, .x = glideDistance_},
                           [this] { comeToRest(); });
}

void AvatarChooser::finishGlide() {
    if (!glide_.running()) return;
    glide_.cancel();
    comeToRest();
}

void AvatarChooser::comeToRest() {
    // Uses the full planned distance and not the row's present offset, so a glide that was cut
    // short ends at the same place. It must precede the save, since it updates `middleIconNum_`.
    settleAt(glideDistance_);
    app_.prefObject.setPref(pref::playerIcon(player_), middleIconNum_);
    app_.sounds.play(Sound::thwack);
}

}  // namespace glyphspin
