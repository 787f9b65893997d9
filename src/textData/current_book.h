// The book that the child has chosen on the shelf.
#pragma once

#include "engine/base/log.h"
#include "textData/books.h"

namespace textData {

struct CurrentBook {
    int nowShalve = 1;
    int nowBook = 1;

    int book_check() const { return bookAt({nowShalve, nowBook}); }
    std::string book_check_native() const { return paddedBookNumber(book_check()); }

    /// Whether the place lies beyond the last book, which is logged.
    bool check_not_ready(const engine::Log& log) const {
        const bool beyond = book_check() > bookCount;
        if (beyond)
            log("book {} is not ready", book_check());
        return beyond;
    }
};

} // namespace textData
