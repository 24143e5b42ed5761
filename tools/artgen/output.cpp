/*
 * Renders pictures to files and keeps the resources folder in step with the catalogue. Worker
 * threads share one counter that hands out pictures, and each leaves its failure text in that
 * picture's own slot, to be reported once the threads have finished. `fileName` decides the paths
 * both for writing and for deleting, so the two agree on what belongs. The contact sheet first
 * works out its cells and then draws the pictures into them on a single thread.
 */
#include "artgen/output.h"

#include <fmt/core.h>

#include <atomic>
#include <set>
#include <stdexcept>
#include <thread>

#include "artgen/encode.h"
#include "artgen/kit/canvas.h"
#include "platform/files.h"

namespace glyphspin::artgen {
namespace fs = std::filesystem;
namespace {

constexpr int scales[] = {1, 2};

std::string fileName(const Picture& picture, int scale) {
    std::string name = picture.name;
    // The suffix goes before the extension: `gfx/a.png` at scale 2 becomes `gfx/a_2x.png`. A name
    // needs a dot, as `insert` throws without one.
    return scale == 1 ? name : name.insert(name.rfind('.'), fmt::format("_{}x", scale));
}

void writeIfChanged(const fs::path& file, const std::string& bytes) {
    // Leaves a file with the same bytes untouched, and so its modification time too.
    if (readFile(file).text == bytes) return;
    // A bare name such as `sheet.png` has an empty parent path, so the path is made absolute
    // first.
    fs::create_directories(fs::absolute(file).parent_path());
    if (!replaceFile(file, bytes)) throw std::runtime_error("cannot write " + file.string());
}

/// What went wrong, or nothing.
std::string writePicture(const Picture& picture, Typesetter& typesetter, const fs::path& resources) {
    try {
        for (const int scale : scales) {
            Canvas canvas(picture.size, scale, typesetter);
            picture.draw(canvas);
            writeIfChanged(resources / fileName(picture, scale), encode(canvas, picture.name));
        }
        return {};
    } catch (const std::exception& error) {
        // Failures come back as text because an exception that left a worker thread would end the
        // program. The leading line break lets `writePictures` simply join them into a list.
        return fmt::format("\n  {}: {}", picture.name, error.what());
    }
}

constexpr float sheetWidth = 1000;
constexpr float sheetGap = 8;
constexpr float captionHeight = 9;

/// Fills rows from the left. Each cell has room for a caption under its picture.
std::vector<Box> sheetCells(std::span<const Picture> pictures) {
    std::vector<Box> cells;
    Point next{sheetGap, sheetGap};
    float bottom = 0;
    for (const Picture& picture : pictures) {
        const float width = std::ceil(std::max(picture.size.width, 56.F));
        // Starts a new row under the lowest cell so far. Pictures 300 wide start at 8, 316 and
        // 624; the fourth would run from 932 to 1232, past 1000, so it wraps.
        if (next.x + width > sheetWidth) next = {sheetGap, bottom + sheetGap};
        cells.push_back({next.x, next.y, width, std::ceil(picture.size.height) + captionHeight});
        bottom = std::max(bottom, cells.back().bottom());
        next.x += width + sheetGap;
    }
    return cells;
}

}  // namespace

void writePictures(std::span<const Picture> pictures, const FontFolder& fonts, const fs::path& resources) {
    // One slot per picture, sized before the threads start, so they write without a lock and the
    // report keeps the catalogue's order.
    std::vector<std::string> failures(pictures.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        Typesetter typesetter(fonts);
        // `next++` is atomic, so no two workers draw the same picture, and a slow picture holds up
        // only its own worker.
        for (std::size_t i = next++; i < pictures.size(); i = next++) {
            failures[i] = writePicture(pictures[i], typesetter, resources);
        }
    };
    // `hardware_concurrency` may answer 0 where the number of cores is unknown.
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) worker = std::jthread(work);
    // Destroying a `jthread` joins it, so `failures` is complete before it is read below.
    workers.clear();

    std::string report;
    for (const std::string& failure : failures) report += failure;
    if (!report.empty()) throw std::runtime_error("some pictures could not be made:" + report);
}

void removeOtherPictures(std::span<const Picture> pictures, const fs::path& resources) {
    std::set<fs::path> wanted;
    for (const Picture& picture : pictures) {
        // Built from the same `resources` as the folder walk below, because the paths are compared
        // as written.
        for (const int scale : scales) wanted.insert(resources / fileName(picture, scale));
    }
    std::error_code noFolder;
    // With an error code, a missing folder gives an empty walk instead of an exception.
    for (const auto& entry : fs::recursive_directory_iterator(resources / "gfx", noFolder)) {
        if (entry.is_regular_file() && !wanted.contains(entry.path())) fs::remove(entry.path());
    }
}

void writeContactSheet(std::span<const Picture> pictures, const FontFolder& fonts, const fs::path& file) {
    const std::vector<Box> cells = sheetCells(pictures);
    Box used;
    // Growing each cell by the gap leaves a margin on all sides. The first cell, at 8, 8, then
    // reaches back to 0, 0, so cell positions serve as sheet positions.
    for (const Box& cell : cells) used = used.united(cell.inset(-sheetGap));

    Typesetter typesetter(fonts);
    Canvas sheet(used.size(), 2, typesetter);
    sheet.fill(sheet.bounds(), Color{52, 76, 98});
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Box cell = cells[i];
        Canvas canvas(pictures[i].size, 2, typesetter);
        pictures[i].draw(canvas);
        sheet.paste(canvas, cell.topLeft());
        sheet.text(fs::path(pictures[i].name).stem().string(),
                   {cell.x, cell.bottom() - captionHeight, cell.width, captionHeight},
                   {.size = 7, .color = white, .align = TextAlign::Left, .shrinkTo = 0.2F});
    }
    writeIfChanged(file, encode(sheet, file.string()));
}

}  // namespace glyphspin::artgen
