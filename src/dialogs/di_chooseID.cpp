/*
 * Builds a card for each player, with an avatar carousel, a radio button that picks who plays the
 * one-player modes and, once the dialog is at rest, a name field. The radio buttons and the
 * first-time switch write to the preferences at once, while a name is tidied and written when it
 * is submitted and again on leaving. The exit has a fixed order: names stored, fields removed,
 * carousels settled, opener told, dialog closed.
 */
#include "dialogs/di_chooseID.h"

#include <fmt/core.h>

#include "controls/avatar_chooser.h"
#include "controls/blackBoxes.h"
#include "platform/picture.h"
#include "platform/platform.h"
#include "platform/textField.h"
#include "platform/utf8.h"
#include "state/app.h"
#include "state/constants/chooseid.h"
#include "state/constants/landing.h"
#include "state/textUtils.h"

namespace glyphspin {
namespace {

using namespace constants::chooseid;

// Places in the constants are relative to a card, so one set serves each player once it is moved
// by that card's own point.
Box onCard(PlayerId player, Box place) {
    return place.moved(cardpoints[static_cast<std::size_t>(player)]);
}

// The y that the whole dialog takes while this player's name is edited. Each card has its own
// offset.
float heightWhileEditing(PlayerId player) {
    return keyBoardOffsets[static_cast<std::size_t>(player)];
}

/// The limit counts bytes, and a character that it would split is left out.
std::string tidyName(std::string_view typed) {
    // A blank left by the cut would go at the next exit, and the player's saved games with it.
    return trimLeadTrailSpaces(utf8::firstBytes(trimLeadTrailSpaces(typed), maxNameLength));
}

}  // namespace

PlayersDialog::PlayersDialog(App& app, Listener& opener, Context context)
    : LargeDialog(
          app, "idscreen",
          {.entry = DialogStyle::Entry::FromBelow, .soundIn = Sound::swish4, .soundOut = Sound::swish1}),
      opener_(opener),
      soloPlayers_(app, dialogue()) {
    dialogue().add<Picture>(gamechooseIDgfx, gamechooseIDpoint);
    if (context == Context::Choose) {
        addButton("homeBtn", constants::landing::homebtngfx, homebtnpoint, [this] { leave(); });
    } else {
        addButton("closeBtn", closebtngfx, closebtnpoint, [this] { leave(); });
    }
    for (const PlayerId player : allPlayers) addCard(player);
    addFirstTimeSwitch();
    addTopBottomBlackBoxes(*this, app.Constants.isIPhone5);
}

void PlayersDialog::addCard(PlayerId player) {
    const Box window = onCard(player, carouselpoint);
    // When the carousel calls back, the dialog returns to y 0, which undoes any shift made for
    // name editing.
    dialogue().add<AvatarChooser>(app(), player, window, [this] { dialogue().setY(0); });
    // Added after the carousel and in the same box, so it lies over the avatars.
    dialogue().add<Picture>(fmt::format("{}{}.png", avatarOLgfx, numberOf(player)), window);

    PrefMgr& preferences = app().prefObject;
    // Each button compares itself with the one stored player, so no more than one starts out
    // picked.
    soloPlayers_.add(textOf(player), fmt::format("{}{}_", playerradiogfx, textOf(player)),
                     onCard(player, playerradiopoint), preferences.getPref(pref::defaultSolPlayer) == player,
                     [&preferences, player] { preferences.setPref(pref::defaultSolPlayer, player); });
}

void PlayersDialog::addFirstTimeSwitch() {
    dialogue().add<ToggleButton>(app(), "firsttime", constants::dialogue::radiobtngfx, firsttimeradiopoint,
                                 app().prefObject.getPref(pref::firstTimeGlobal),
                                 [this](ToggleButton& toggle) {
                                     // The handler flips the switch itself, and only then reads
                                     // it: a switch that was on is set off, and false is what gets
                                     // stored.
                                     toggle.setState(!toggle.state());
                                     app().sounds.play(Sound::twinkle);
                                     app().prefObject.changeFirstInstructGlobal(toggle.state());
                                 });
}

void PlayersDialog::entered() {
    for (const PlayerId player : allPlayers) {
        auto& field = dialogue().add<TextField>(
            onCard(player, textrect), TextStyle{systemFontBold, textsetting.fontsize, textsetting.color});
        field.setText(app().prefObject.getPref(pref::playerName(player)));
        // The player is captured by value, so one handler serves the fields of all the cards.
        field.onEdit([this, player](const EditEvent& event) { nameEdited(player, event); });
        fields_[player] = field;
    }
}

void PlayersDialog::nameEdited(PlayerId player, const EditEvent& event) {
    const SoundMgr& sounds = app().sounds;
    switch (event.phase) {
        case EditPhase::Began:
            sounds.play(Sound::snaplock);
            dialogue().setY(heightWhileEditing(player));
            break;
        case EditPhase::Editing:
            // An edit that brings no new characters is a deletion, and has its own sound.
            sounds.play(event.newCharacters.empty() ? Sound::tock : Sound::tick_light);
            break;
        case EditPhase::Ended:
            sounds.play(Sound::click);
            dialogue().setY(0);
            break;
        case EditPhase::Submitted:
            sounds.play(Sound::snaplock);
            storeName(player);
            // numberOf counts from 1, so as an index from 0 it gives the next player: the first
            // player's 1 picks allPlayers[1], the second. The last player has no successor, and
            // the focus is dropped instead.
            platform().setKeyboardFocus(
                player == allPlayers.back() ? nullptr : fields_[allPlayers[numberOf(player)]].get());
            break;
    }
}

void PlayersDialog::storeName(PlayerId player) {
    PrefMgr& preferences = app().prefObject;
    const std::string name = tidyName(fields_[player]->text());
    // A name that is blank after tidying is not stored. The field is then filled from the
    // preferences, so the old name comes back, and a name that was trimmed or cut shows as it was
    // stored.
    if (!name.empty()) preferences.setPref(pref::playerName(player), name);
    fields_[player]->setText(preferences.getPref(pref::playerName(player)));
}

void PlayersDialog::leave() {
    // The fields that storeName reads are made in entered(), so leaving before the dialog has come
    // to rest would find none.
    if (!atRest()) return;
    for (const PlayerId player : allPlayers) {
        storeName(player);
        fields_[player].remove();
    }
    // Must come before the opener is told, because the opener is promised that everything is
    // stored by then.
    for (AvatarChooser* carousel : dialogue().childrenOf<AvatarChooser>()) carousel->finishGlide();
    opener_.refreshPlayerNamesAndIcons();
    toFront();
    close();
}

}  // namespace glyphspin
