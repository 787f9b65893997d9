// What the picture of each part shows: tales/README.md describes how a tale writes it.
#pragma once

#include "press/base/yaml.h"

#include <optional>
#include <string>
#include <vector>

namespace press {

enum class Light { day, dusk, night, dawn, winter };

/// How near the picture stands to what it shows.
enum class View { wide, near, close };

/// What a figure does within its part.
enum class Movement {
    breathe, ///< Stands quietly; the usual.
    still,
    walk, ///< Steps towards `to`.
    run,
    tremble,
    hop,
    nod,
};

/// A point of the picture as fractions of its width and height. For a figure it is where its feet stand.
struct Spot {
    double x = 0.5;
    double y = 0.88;
};

/// One of the tale's people, animals or things, as the cast names it.
struct Character {
    std::string name;
    std::string drawing;           ///< Under art/figures, without ".svg".
    std::vector<std::string> look; ///< Words that the drawing offers: costume, hair, age.
    std::string colour;            ///< The main colour of its clothes or coat, if the drawing takes one.
    std::string trim;              ///< A second colour.
    Place place;
};

/// Another figure's anchor at which this one is held, worn or ridden.
struct Holder {
    std::string figure;
    std::string anchor;
};

struct FigureState {
    std::string name;
    Spot at;
    double size = 1;
    std::string pose;
    std::string face;
    bool facingLeft = false;
    std::optional<Holder> on;
    Movement move = Movement::breathe; ///< This part only.
    std::optional<Spot> to;            ///< This part only; the figure stays there.
    std::optional<std::string> then;   ///< The pose it takes halfway through this part.
    Place place;
};

/// The whole picture of a part, with what earlier parts left in it.
struct Scene {
    std::string backdrop; ///< Under art/backdrops, without ".svg".
    Light light = Light::day;
    View view = View::wide;
    Spot look{0.5, 0.55};             ///< What the view is centred on.
    std::vector<FigureState> figures; ///< In the order in which they were brought in.
    Place place;
};

/// The title's scene as the shelf card frames it: the tale's `cover` may change its `view` and `look`.
Scene coverOf(const Scene& title, const Yaml& cover);

/// The cast of a tale, read from its `cast` node.
std::vector<Character> readCast(const Yaml& node);

/// The scene of each part, in order, made from the one before and the part's own `scene`. It is absent until a part
/// first has one.
std::vector<std::optional<Scene>> readScenes(const std::vector<Yaml>& sceneNodes);

} // namespace press
