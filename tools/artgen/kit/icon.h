/*
 * Names the available icons and offers one call that fits any of them into a box in a single
 * colour.
 */
#pragma once

#include "artgen/kit/canvas.h"

namespace glyphspin::artgen {

// A new name also needs a case in `glyphOf`; without one it gets a blank glyph and nothing is
// drawn.
enum class Icon {
    ArrowDown,
    ArrowLeft,
    ArrowRight,
    ArrowUp,
    ArrowsAcross,
    ArrowsUpDown,
    Bolt,
    Book,
    Bulb,
    Check,
    ChevronDown,
    ChevronLeft,
    ChevronRight,
    ChevronUp,
    Clear,
    Clock,
    Close,
    Crown,
    Film,
    Flag,
    Gift,
    Globe,
    Grid,
    Heart,
    Help,
    Home,
    Hourglass,
    Info,
    Link,
    Magnifier,
    Pause,
    Pencil,
    People,
    Person,
    Play,
    Restart,
    Rotate,
    Share,
    Skip,
    SoundOff,
    SoundOn,
    Sparkle,
    Star,
    Trash,
    Trophy,
    ZoomIn,
    ZoomOut,
};

/// As large as fits in the middle of the box.
void drawIcon(Canvas& canvas, Icon icon, Box box, Color color = palette::cream);

}  // namespace glyphspin::artgen
