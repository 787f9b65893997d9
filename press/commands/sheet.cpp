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
// Room below the tallest picture of a sheet; the 4 pixels between a picture and its caption come
// out of it.
constexpr int captionHeight = 64;

// `x` and `y` are the top left corner of the text, and `width` is where it wraps, in pixels.
void writeCaption(cairo_t* pen, const std::string& text, double x, double y, int width) {
    const engine::CPointer<PangoLayout, g_object_unref> layout(pango_cairo_create_layout(pen));
    const engine::CPointer<PangoFontDescription, pango_font_description_free> font(
        pango_font_description_from_string("Liberation Sans 13"));
    pango_layout_set_font_description(layout.get(), font.get());
    // Pango measures in fractions of a pixel, so the width must be multiplied, or the text would
    // wrap after almost nothing.
    pango_layout_set_width(layout.get(), width * PANGO_SCALE);
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD);
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    cairo_move_to(pen, x, y);
    cairo_set_source_rgb(pen, 0.2, 0.14, 0.1);
    pango_cairo_show_layout(pen, layout.get());
}

// Lays the cells out row by row in a grid whose cells are all as large as the widest and the
// tallest picture. `columns` must be above zero; without cells there is only an empty strip.
std::string sheetOf(const std::vector<Cell>& cells, int columns) {
    int cellWidth = 0, cellHeight = 0;
    for (const auto& cell : cells) {
        cellWidth = std::max(cellWidth, widthOf(cell.picture));
        cellHeight = std::max(cellHeight, heightOf(cell.picture));
    }
    // Rounds up, so a last row that is not full counts: 7 cells in 3 columns give (7 + 2) / 3 = 3
    // rows.
    const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
    const auto sheet = makeSurface(gap + columns * (cellWidth + gap), gap + rows * (cellHeight + captionHeight + gap));
    const auto pen = penOn(sheet);
    cairo_set_source_rgb(pen.get(), 0.96, 0.93, 0.86);
    cairo_paint(pen.get());
    for (std::size_t index = 0; index < cells.size(); ++index) {
        // In 3 columns, index 4 is column 1 of row 1. With cells of 330 x 220 that is x = 16 + 346
        // = 362 and y = 16 + 300 = 316.
        const double x = gap + static_cast<int>(index) % columns * (cellWidth + gap);
        const double y = gap + static_cast<int>(index) / columns * (cellHeight + captionHeight + gap);
        cairo_set_source_surface(pen.get(), cells[index].picture.get(), x, y);
        cairo_paint(pen.get());
        // Placed by the picture's own height, so that the caption of a low picture stays close to
        // it.
        writeCaption(pen.get(), cells[index].caption, x, y + heightOf(cells[index].picture) + 4, cellWidth);
    }
    return encodePng(sheet);
}

Surface decodePng(const std::string& file) {
    std::string_view rest = file;
    // The lambda captures nothing, as cairo takes a plain function pointer. What is left of the
    // file travels in `closure` and shrinks with each read; a file cut short gives a read error.
    const auto read = [](void* closure, unsigned char* data, unsigned int length) {
        auto& left = *static_cast<std::string_view*>(closure);
        if (left.size() < length)
            return CAIRO_STATUS_READ_ERROR;
        std::copy_n(left.data(), length, data);
        left.remove_prefix(length);
        return CAIRO_STATUS_SUCCESS;
    };
    return Surface(cairo_image_surface_create_from_png_stream(read, &rest));
}

// Every second of one part, at full size, to judge how it moves.
std::vector<Cell> partCells(const Sources& sources, int book, int part, int seconds) {
    const auto tale = readTale(sources.tales, book);
    // How many parts there are is known only once the tale is read, so the option cannot be
    // checked while it is parsed.
    if (part < Tale::titlePart || part > tale.partCount())
        throw CLI::ValidationError("--part",
                                   fmt::format("book {} has parts {} to {}", book, Tale::titlePart, tale.partCount()));
    const Illustrator illustrator(tale, sources.art);
    std::vector<Cell> cells;
    // The pictures come as encoded PNG files. Decoding them shows the result of the encoding, and
    // their size in bytes can stand below.
    for (const auto& file : illustrator.pictures(part, seconds))
        cells.push_back({decodePng(file), fmt::format("{} bytes", file.size())});
    return cells;
}

// As the shelf shows it, a little larger.
Surface cardWithItsTitle(const Illustrator& illustrator, const Tale& tale) {
    constexpr double scale = 1.25;
    auto card = illustrator.cardPreview(scale);
    const auto pen = penOn(card);
    const double middle = widthOf(card) / 2.0, centre = heightOf(card) / 2.0;
    // Places are told from the middle of the card in unscaled units. At 1.25 the two discs lie
    // 103.75 pixels to either side and 12.5 below the centre, each with a radius of about 35.8.
    for (const double side : {-83, 83}) {
        cairo_arc(pen.get(), middle + side * scale, centre + 10 * scale, 172.0 / 6 * scale, 0, 2 * 3.14159265);
        cairo_set_source_rgba(pen.get(), 1, 1, 1, 0.45);
        cairo_fill(pen.get());
    }
    const auto& lines = tale.card[Language::en].lines;
    // Two lines are set smaller, at 18, and centred 65 and 85 below the middle; a single line gets
    // 23, centred at 75. All of these are multiplied by the scale.
    const bool two = lines.size() == 2;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const engine::CPointer<PangoLayout, g_object_unref> layout(pango_cairo_create_layout(pen.get()));
        const engine::CPointer<PangoFontDescription, pango_font_description_free> font(
            pango_font_description_from_string(fmt::format("Liberation Sans {}px", (two ? 18 : 23) * scale).c_str()));
        pango_layout_set_font_description(layout.get(), font.get());
        pango_layout_set_text(layout.get(), lines[index].c_str(), -1);
        int textWidth = 0, textHeight = 0;
        // The pen is set at the top left of a text, so its size must be known before it can be
        // centred.
        pango_layout_get_pixel_size(layout.get(), &textWidth, &textHeight);
        const double y = centre + (two ? (index == 0 ? 65 : 85) : 75) * scale;
        cairo_move_to(pen.get(), middle - textWidth / 2.0, y - textHeight / 2.0);
        cairo_set_source_rgb(pen.get(), 1, 1, 1);
        pango_cairo_show_layout(pen.get(), layout.get());
    }
    return card;
}

std::vector<Cell> taleCells(const Sources& sources, int book) {
    const auto tale = readTale(sources.tales, book);
    const Illustrator illustrator(tale, sources.art);
    // Made at full length beforehand, so that each parallel job fills a slot of its own without a
    // lock and the order does not depend on which ends first.
    std::vector<Cell> cells(tale.partCount());
    cells.front() = {cardWithItsTitle(illustrator, tale), "The card, with its title and where the buttons go"};
    // The card has the first cell, so job 0 draws the title part into cell 1. A tale of 5 parts
    // has four jobs, for cells 1 to 4.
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
    // One cell still to be drawn. The jobs are listed first, in the order of the sheet, and only
    // then drawn in parallel.
    struct Job {
        Drawing drawing;
        Showing showing;
        std::string caption;
        bool backdrop;
    };
    std::vector<Job> jobs;
    for (const auto& file : filesUnder(sources.art / "backdrops"))
        for (const auto* light : {"day", "dusk", "night", "dawn", "winter"})
            jobs.push_back(
                {Drawing::read(file), {.words = {light}}, fmt::format("{} ({})", file.stem().string(), light), true});
    for (const auto& file : filesUnder(sources.art / "figures")) {
        // Files in folders further down are passed over; only drawings directly under `figures`
        // get cells.
        if (file.parent_path() != sources.art / "figures")
            continue;
        const auto drawing = Drawing::read(file);
        // The first face and pose stand in wherever another trait is being shown; a drawing
        // without any gives an empty word.
        const auto face = drawing.faces.empty() ? "" : drawing.faces.front();
        const auto pose = drawing.poses.empty() ? "" : drawing.poses.front();
        // A figure without poses would get no cell from the loop below, and its first face would
        // not be seen.
        if (drawing.poses.empty())
            jobs.push_back({drawing, {.words = {face}}, file.stem().string(), false});
        for (const auto& each : drawing.poses)
            jobs.push_back(
                {drawing, {.words = {each, face}}, fmt::format("{}: {}", file.stem().string(), each), false});
        // Begins at 1 because the first face is already in the cells above. A figure with 3 poses,
        // 4 faces and 2 looks gets 3 + 3 + 2 = 8 cells.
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
        // The tighter side decides, and 0.94 leaves a margin. In a cell of 330 x 220, a drawing of
        // 440 x 440 gets min(0.705, 0.47) = 0.47 and is 206.8 pixels wide and high. Small drawings
        // are enlarged in the same way.
        const double fit = std::min(widthOf(cell) * 0.94 / widthOf(layer.pixels), side * 0.94 / heightOf(layer.pixels));
        // Moved before it is scaled, so that the offsets count in pixels of the cell: 61.6 and 6.6
        // for that drawing.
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
    // Books count from 1, so 0 can mean that none was given; likewise 0 in `part` means the whole
    // tale.
    const auto book = std::make_shared<int>(0);
    const auto stock = std::make_shared<bool>(false);
    const auto part = std::make_shared<int>(0);
    const auto out = std::make_shared<fs::path>();
    auto* command = app.add_subcommand("sheet", "Draw a tale's pictures, one for each part with its English line, "
                                                "or the whole stock of drawings, on one sheet");
    command->add_option("BOOK", *book, "The book")->transform(bookNumber());
    command->add_flag("--stock", *stock, "Show every drawing under art/ in each of its poses, faces and looks");
    command->add_option("--part", *part, "Show one part of the BOOK at full size, second by second, for 4 seconds");
    command->add_option("--out", *out, "The PNG file to write")->type_name("FILE.png")->required();
    command->callback([=, &sources] {
        // Both sides are true when neither is given and false when both are, so equality catches
        // the two wrong cases at once.
        if ((*book == 0) == !*stock)
            throw CLI::ValidationError("sheet", "give either a BOOK or --stock");
        if (*stock) {
            // Six columns while the stock is small; then as many as keep the sheet about square, so that it stays
            // within the largest picture that can be made.
            const auto cells = stockCells(sources);
            // Cells are somewhat wider than high with their captions, so there are fewer columns
            // than rows. 200 cells give sqrt(160), rounded up to 13 columns, and 16 rows: 4514 x
            // 4816 pixels. Up to 45 cells the six columns hold.
            const auto squareColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(cells.size()) * 0.8)));
            writeWhole(*out, sheetOf(cells, std::max(6, squareColumns)));
        } else if (*part != 0)
            writeWhole(*out, sheetOf(partCells(sources, *book, *part, 4), 2));
        else
            writeWhole(*out, sheetOf(taleCells(sources, *book), 3));
    });
}

} // namespace press
