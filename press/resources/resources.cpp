/*
 * Gathers all products of the app into one list and hands it to bringUpToDate. The tales are read
 * first, since the text data and the cards are built from them; sounds and the trees of art/
 * follow. Drawing and encoding are wrapped in functions that run later, on other threads and for
 * stale products alone, so these functions must own or share what they use.
 */
#include "press/resources/resources.h"

#include "press/base/parallel.h"
#include "press/base/png.h"
#include "press/base/svg.h"
#include "press/interface/drawing.h"
#include "press/picture/illustrator.h"
#include "press/resources/text_data.h"
#include "press/sound/tunes.h"
#include "press/tale/tale_file.h"
#include "textData/file_names.h"

#include <nlohmann/json.hpp>

namespace press {

namespace fs = std::filesystem;

namespace {

using Products = std::vector<Product>;

/// The folders of art/ that mirror the resource folder.
constexpr std::array mirroredTrees{"interface", "sampler"};

void addImage(Products& products, const fs::path& name, const Place& source, const Fingerprint& madeFrom,
              const std::function<std::string(int scale)>& draw) {
    for (const auto& [scale, ending] : {std::pair{1, ".png"}, {2, "@2.png"}})
        products.push_back({name.string() + ending, source, madeFrom, std::bind_front(draw, scale)});
}

void addDrawing(Products& products, const fs::path& file, const fs::path& tree) {
    for (const auto& variant : variantsOf(file, tree))
        addImage(products, variant.name, variant.place, Fingerprint().add(variant.svg),
                 [variant](int scale) { return encodePng(Svg(variant.svg, variant.place.file).render(scale)); });
}

void addData(Products& products, const fs::path& file, const fs::path& tree) {
    const auto content = readWhole(file);
    try {
        std::ignore = nlohmann::json::parse(content);
    } catch (const nlohmann::json::parse_error& error) {
        const auto sound = std::string_view(content).substr(0, error.byte - 1);
        throw Fault({file, 1 + static_cast<int>(std::ranges::count(sound, '\n'))}, "this is not JSON");
    }
    // The file ships as it was written, not as parsed. Its name is relative to the tree, so the
    // same path in two trees would clash in bringUpToDate.
    products.push_back(readyMade(file.lexically_relative(tree), content, {file}));
}

// Files with other endings are passed over.
void addTree(Products& products, const fs::path& tree) {
    for (const auto& file : filesUnder(tree)) {
        if (file.extension() == ".svg")
            addDrawing(products, file, tree);
        else if (file.extension() == ".json")
            addData(products, file, tree);
    }
}

void addEffects(Products& products) {
    for (const auto* table : {&effects(), &pageTurnEffects()})
        for (const auto& effect : *table)
            products.push_back(
                {.name = std::string(effect.file), .make = [&] { return encodeMp3(play(effect.tune)); }});
}

/// Each book's card, cut from its title scene.
void addCards(Products& products, const std::vector<Tale>& tales, const fs::path& art) {
    for (const auto& tale : tales) {
        // Shared by both scales of the card, and kept alive by their functions after this loop.
        const auto illustrator = std::make_shared<const Illustrator>(tale, art);
        Fingerprint madeFrom;
        madeFrom.addFile(tale.file);
        // The path goes in beside the content, so swapping one drawing for another changes the
        // fingerprint too.
        for (const auto& drawing : illustrator->drawings())
            madeFrom.add(drawing.string()).addFile(drawing);
        // The ending is dropped because addImage adds its own.
        const auto name = fs::path(textData::cardFile(textData::placeOf(tale.book))).replace_extension();
        addImage(products, name, {tale.file}, madeFrom, [illustrator](int scale) { return illustrator->card(scale); });
    }
}

std::vector<Tale> readTales(const fs::path& folder) {
    const auto books = booksIn(folder);
    // Sized beforehand so that each thread fills its own slot; the order is that of booksIn,
    // whichever tale is done first.
    std::vector<Tale> tales(books.size());
    inParallel(books.size(), [&](std::size_t index) { tales[index] = readTale(folder, books[index]); });
    return tales;
}

} // namespace

int writeResources(const Sources& sources, const fs::path& folder) {
    const auto tales = readTales(sources.tales);
    auto products = textDataOf(tales);
    addEffects(products);
    addCards(products, tales, sources.art);
    for (const auto* tree : mirroredTrees)
        addTree(products, sources.art / tree);
    // The list must be complete by now, as files of earlier runs that are not in it are removed.
    return bringUpToDate(folder, products);
}

} // namespace press
