/*
 * Builds one Illustrator for each tale asked for; `ofPart` shares its ownership, so it lives as
 * long as pictures may be wanted.
 */
#include "press/commands/commands.h"
#include "press/picture/illustrator.h"

namespace press {

Illustrate illustrateFrom(const Sources& sources) {
    return [&sources](const Tale& tale) {
        const auto illustrator = std::make_shared<const Illustrator>(tale, sources.art);
        return TalePictures{
            .ofPart = [illustrator](int part, int seconds) { return illustrator->pictures(part, seconds); },
            .drawings = illustrator->drawings()};
    };
}

} // namespace press
