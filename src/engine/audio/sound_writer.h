// Writes a 16-bit mono WAV or AIFF file that can be read at any moment of its making.
#pragma once

#include "engine/base/c_pointer.h"
#include "engine/io/files.h"

#include <sndfile.h>

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// After the first failure nothing more is written; the file keeps what it had until then.
class SoundWriter {
public:
    /// An earlier file of that name gives way only once the new one has been made.
    SoundWriter(const Files& files, const File& file);

    void write(std::span<const std::int16_t> samples);
    /// Writes what is left and syncs the file to disk.
    void close();

    /// Empty while all is well.
    const std::string& failure() const { return failure_; }

private:
    void flush();

    CPointer<SNDFILE, sf_close> file_;
    std::vector<std::int16_t> waiting_;
    std::string failure_;
};

} // namespace engine
