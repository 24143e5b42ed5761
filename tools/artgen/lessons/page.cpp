#include "artgen/lessons/page.h"

#include <stdexcept>

#include "artgen/lessons/diagram.h"

namespace glyphspin::artgen {
namespace {

constexpr float headingHeight = 24;
constexpr float footerHeight = 20;
constexpr Color headingColor{12, 96, 112};

void drawDots(Canvas& canvas, Point centre, int page, int numPages) {
    const float pitch = std::min(13.F, 150.F / numPages);
    for (int dot = 1; dot <= numPages; ++dot) {
        const Point at = centre + Point{(dot - (numPages + 1) / 2.F) * pitch, 0};
        canvas.fill(Path::circle(at, dot == page ? 4.2F : 2.6F), dot == page ? headingColor : palette::tan);
    }
}

void drawFooter(Canvas& canvas, Box box, int page, int numPages) {
    drawDots(canvas, box.centre(), page, numPages);
    canvas.text(fmt::format("{} of {}", page, numPages), box,
                {.size = 12.5F, .color = palette::softInk, .align = TextAlign::Left});
    if (page == numPages) return;

    // The first page shouts it; the others only remind.
    const Box nudge = Box::around({box.right() - 25, box.centre().y}, {58, 17});
    const Color color = page == 1 ? palette::cream : headingColor;
    if (page == 1) canvas.fill(Path::rounded(nudge, nudge.height / 2), headingColor);
    drawIcon(canvas, Icon::ArrowLeft, {nudge.x + 5, nudge.y, 12, nudge.height}, color);
    canvas.text("Swipe", {nudge.x + 18, nudge.y, 35, nudge.height}, {.size = 12.5F, .color = color});
}

}  // namespace

void drawLessonText(Canvas& canvas, Box box, const Lesson& lesson) {
    canvas.text(lesson.heading, {box.x, box.y, box.width, headingHeight},
                {.face = Face::Title, .size = 20, .color = headingColor});
    canvas.paragraph(lesson.body, {box.x, box.y + headingHeight, box.width, box.height - headingHeight},
                     {.size = 15.5F, .color = palette::ink, .lineHeight = 1.16F, .shrinkTo = 1});
}

void addLessonPages(Catalogue& catalogue, Size size, float textHeight, const std::vector<std::string>& names,
                    const std::vector<Lesson>& lessons) {
    if (names.size() != lessons.size()) throw std::runtime_error("the pages do not match " + names.front());
    const int numPages = static_cast<int>(names.size());
    const Box card{0, size.height - textHeight, size.width, textHeight};
    for (int page = 1; page <= numPages; ++page) {
        catalogue.add(names[page - 1], size, [=, lesson = lessons[page - 1]](Canvas& canvas) {
            canvas.fill(canvas.bounds(), figureGround);
            if (lesson.figure) lesson.figure(canvas);
            canvas.fill(card, palette::cream);
            const Box footer{12, card.bottom() - footerHeight - 3, card.width - 24, footerHeight};
            drawLessonText(canvas, {9, card.y + 3, card.width - 18, footer.y - card.y - 3}, lesson);
            drawFooter(canvas, footer, page, numPages);
        });
    }
}

void addPageMask(Catalogue& catalogue, const constants::dialogue::PagePositions& positions) {
    catalogue.add(positions.maskgfx, positions.mask.size(), [](Canvas& canvas) {
        canvas.fill(canvas.bounds(), black);
        canvas.fill(Path::rounded(canvas.bounds(), 9), white);
    });
}

void drawControl(Canvas& canvas, Box box, std::string_view baseName) {
    drawPicture(canvas, std::string(baseName) + "_up.png", box);
}

void drawRows(Canvas& canvas, Box box, const std::vector<Row>& rows, float textSize) {
    Box line{box.x, box.y, box.width, box.height / rows.size()};
    for (const Row& row : rows) {
        canvas.fill(Path::rounded({line.x, line.y + 1, line.width, line.height - 2}, 5), white.withAlpha(20));
        const Box words{line.x + 8, line.y, line.width - 16, line.height};
        canvas.text(row.label, words, {.size = textSize, .align = TextAlign::Left});
        canvas.text(row.value, words, {.size = textSize, .color = row.color, .align = TextAlign::Right});
        line.y += line.height;
    }
}

}  // namespace glyphspin::artgen
