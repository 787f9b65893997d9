// Contact sheets: a whole tale, or the whole stock, on one picture, to be looked over in one style.

#include "press/base/disk.h"
#include "press/base/parallel.h"
#include "press/base/png.h"
#include "press/base/text.h"
#include "press/commands/commands.h"
#include "press/picture/illustrator.h"
#include "press/picture/stock.h"
#include "press/tale/tale_file.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <pango/pangocairo.h>

#include <cmath>

namespace press {

namespace fs = std::filesystem;

namespace {

struct Cell {
    Surface picture;
    std::string caption;
};

constexpr int gap = 16;
constexpr int captionHeight = 64;

void writeCaption(cairo_t* pen, const std::string& text, double x, double y, int width) {
    const engine::CPointer<PangoLayout, g_object_unref> layout(pango_cairo_create_layout(pen));
    const engine::CPointer<PangoFontDescription, pango_font_description_free> font(
        pango_font_description_from_string("Liberation Sans 13"));
    pango_layout_set_font_description(layout.get(), font.get());
    pango_layout_set_width(layout.get(), width * PANGO_SCALE);
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD);
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    cairo_move_to(pen, x, y);
    cairo_set_source_rgb(pen, 0.2, 0.14, 0.1);
    pango_cairo_show_layout(pen, layout.get());
}

std::string sheetOf(const std::vector<Cell>& cells, int columns) {
    int cellWidth = 0, cellHeight = 0;
    for (const auto& cell : cells) {
        cellWidth = std::max(cellWidth, widthOf(cell.picture));
        cellHeight = std::max(cellHeight, heightOf(cell.picture));
    }
    const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
    const auto sheet = makeSurface(gap + columns * (cellWidth + gap), gap + rows * (cellHeight + captionHeight + gap));
    const auto pen = penOn(sheet);
    cairo_set_source_rgb(pen.get(), 0.96, 0.93, 0.86);
    cairo_paint(pen.get());
    for (std::size_t index = 0; index < cells.size(); ++index) {
        const double x = gap + static_cast<int>(index) % columns * (cellWidth + gap);
        const double y = gap + static_cast<int>(index) / columns * (cellHeight + captionHeight + gap);
        cairo_set_source_surface(pen.get(), cells[index].picture.get(), x, y);
        cairo_paint(pen.get());
        writeCaption(pen.get(), cells[index].caption, x, y + heightOf(cells[index].picture) + 4, cellWidth);
    }
    return encodePng(sheet);
}

std::vector<Cell> taleCells(const Sources& sources, int book) {
    const auto tale = readTale(sources.tales, book);
    const Illustrator illustrator(tale, sources.art);
    std::vector<Cell> cells(tale.partCount());
    cells.front() = {illustrator.cardPreview(1), "The card"};
    inParallel(cells.size() - 1, [&](std::size_t index) {
        const auto& part = tale.part(static_cast<int>(index) + Tale::titlePart);
        std::string line;
        for (const auto& each : part.text[Language::en].lines)
            line += (line.empty() ? "" : " ") + each;
        cells[index + 1] = {illustrator.preview(part.number, 0.3), fmt::format("{}. {}", part.number, line)};
    });
    return cells;
}

// Every pose of every figure with its first face, then every face; every backdrop in every light.
std::vector<Cell> stockCells(const Sources& sources) {
    struct Job {
        Drawing drawing;
        Showing showing;
        std::string caption;
        bool backdrop;
    };
    std::vector<Job> jobs;
    for (const auto& file : filesUnder(sources.art / "backdrops"))
        for (const auto* light : {"day", "dusk", "night", "dawn"})
            jobs.push_back(
                {Drawing::read(file), {.words = {light}}, fmt::format("{} ({})", file.stem().string(), light), true});
    for (const auto& file : filesUnder(sources.art / "figures")) {
        if (file.parent_path() != sources.art / "figures")
            continue;
        const auto drawing = Drawing::read(file);
        const auto face = drawing.faces.empty() ? "" : drawing.faces.front();
        const auto pose = drawing.poses.empty() ? "" : drawing.poses.front();
        if (drawing.poses.empty())
            jobs.push_back({drawing, {.words = {face}}, file.stem().string(), false});
        for (const auto& each : drawing.poses)
            jobs.push_back(
                {drawing, {.words = {each, face}}, fmt::format("{}: {}", file.stem().string(), each), false});
        for (std::size_t index = 1; index < drawing.faces.size(); ++index)
            jobs.push_back({drawing,
                            {.words = {pose, drawing.faces[index]}},
                            fmt::format("{}: {}", file.stem().string(), drawing.faces[index]),
                            false});
        for (const auto& look : drawing.looks)
            jobs.push_back(
                {drawing, {.words = {pose, face, look}}, fmt::format("{}: {}", file.stem().string(), look), false});
    }
    std::vector<Cell> cells(jobs.size());
    inParallel(jobs.size(), [&](std::size_t index) {
        const auto& job = jobs[index];
        constexpr int side = 220;
        auto cell = makeSurface(side * 3 / 2, side);
        const auto pen = penOn(cell);
        cairo_set_source_rgb(pen.get(), 1, 0.99, 0.96);
        cairo_paint(pen.get());
        const auto layer = renderDrawing(job.drawing, sources.art, job.showing, 1, false, {});
        const double fit = std::min(widthOf(cell) * 0.94 / widthOf(layer.pixels), side * 0.94 / heightOf(layer.pixels));
        cairo_translate(pen.get(), (widthOf(cell) - widthOf(layer.pixels) * fit) / 2,
                        (side - heightOf(layer.pixels) * fit) / 2);
        cairo_scale(pen.get(), fit, fit);
        cairo_set_source_surface(pen.get(), layer.pixels.get(), 0, 0);
        cairo_paint(pen.get());
        cells[index] = {std::move(cell), job.caption};
    });
    return cells;
}

} // namespace

void addSheet(CLI::App& app, const Sources& sources) {
    const auto book = std::make_shared<int>(0);
    const auto stock = std::make_shared<bool>(false);
    const auto out = std::make_shared<fs::path>();
    auto* command = app.add_subcommand("sheet", "Draw a tale's pictures, one for each part with its English line, "
                                                "or the whole stock of drawings, on one sheet");
    command->add_option("BOOK", *book, "The book")->check(CLI::Range(1, textData::bookCount));
    command->add_flag("--stock", *stock, "Show every drawing under art/ in each of its poses, faces and looks");
    command->add_option("--out", *out, "The PNG file to write")->type_name("FILE.png")->required();
    command->callback([=, &sources] {
        if ((*book == 0) == !*stock)
            throw CLI::ValidationError("sheet", "give either a BOOK or --stock");
        writeWhole(*out, *stock ? sheetOf(stockCells(sources), 6) : sheetOf(taleCells(sources, *book), 3));
    });
}

} // namespace press
