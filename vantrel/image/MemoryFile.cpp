// SPDX-License-Identifier: Zlib
#include <vantrel/image/MemoryFile.h>

#include <allegro.h>

#include <algorithm>
#include <cstring>

namespace vantrel {
namespace detail {

namespace {

using Cursor = MemoryFile::Cursor;

// The most bytes read from the rest at a time: few reads, and a buffer that the heap reuses.
constexpr std::size_t kPieceBytes = 64 * 1024;

Cursor& cursorOf(void* userdata) {
    return *static_cast<Cursor*>(userdata);
}

// Makes the next piece of the rest the bytes at hand: false at the end of the whole.
bool nextPiece(Cursor& c) {
    const std::size_t done = c.start + c.size;
    if (c.rest == nullptr || done >= c.total) {
        return false;
    }
    const std::size_t want = std::min(kPieceBytes, c.total - done);
    c.piece.resize(want);
    std::size_t got = 0;
    while (got < want) {
        const std::size_t n = (*c.rest)(c.piece.data() + got, want - got);
        if (n == 0) {
            break;
        }
        got += n;
    }
    std::fill(c.piece.begin() + static_cast<std::ptrdiff_t>(got), c.piece.end(), 0);
    c.start = done;
    c.data = c.piece.data();
    c.size = want;
    c.pos = 0;
    return true;
}

// Bytes at hand, after a new piece if need be: 0 at the end of the whole.
std::size_t atHand(Cursor& c) {
    return c.pos < c.size || nextPiece(c) ? c.size - c.pos : 0;
}

int memoryClose(void*) {
    return 0;
}

int memoryGetc(void* userdata) {
    Cursor& c = cursorOf(userdata);
    return atHand(c) > 0 ? c.data[c.pos++] : EOF;
}

// Like a file's packfile, only a byte just read from the bytes at hand can be put back, and it
// is the byte that was there: the bytes are never written.
int memoryUngetc(int ch, void* userdata) {
    Cursor& c = cursorOf(userdata);
    if (c.pos == 0) {
        return EOF;
    }
    --c.pos;
    return static_cast<unsigned char>(ch);
}

long memoryFread(void* p, long n, void* userdata) {
    Cursor& c = cursorOf(userdata);
    const std::size_t wanted = static_cast<std::size_t>(n < 0 ? 0 : n);
    std::size_t done = 0;
    while (done < wanted) {
        const std::size_t count = std::min(wanted - done, atHand(c));
        if (count == 0) {
            break;
        }
        std::memcpy(static_cast<unsigned char*>(p) + done, c.data + c.pos, count);
        c.pos += count;
        done += count;
    }
    return static_cast<long>(done);
}

int memoryPutc(int, void*) {
    return EOF;
}

long memoryFwrite(const void*, long, void*) {
    return 0;
}

// Forward only, as for a file's packfile; stops at the end.
int memoryFseek(void* userdata, int offset) {
    Cursor& c = cursorOf(userdata);
    if (offset < 0) {
        return -1;
    }
    for (std::size_t left = static_cast<std::size_t>(offset); left > 0;) {
        const std::size_t count = std::min(left, atHand(c));
        if (count == 0) {
            break;
        }
        c.pos += count;
        left -= count;
    }
    return 0;
}

// As for a file's packfile: true once every byte has been read.
int memoryFeof(void* userdata) {
    const Cursor& c = cursorOf(userdata);
    return c.start + c.pos >= c.total;
}

int memoryFerror(void*) {
    return 0;
}

const PACKFILE_VTABLE kMemoryVtable = {memoryClose, memoryGetc, memoryUngetc,
                                       memoryFread, memoryPutc, memoryFwrite,
                                       memoryFseek, memoryFeof, memoryFerror};

}  // namespace

MemoryFile::MemoryFile(const unsigned char* data, std::size_t size)
    : MemoryFile(data, size, size, ReadSome()) {}

MemoryFile::MemoryFile(const unsigned char* data, std::size_t size, std::size_t total,
                       const ReadSome& rest)
    : cursor_{data, size, 0, 0, std::max(size, total), rest ? &rest : nullptr, {}},
      file_(pack_fopen_vtable(&kMemoryVtable, &cursor_)) {}

MemoryFile::~MemoryFile() {
    if (file_ != nullptr) {
        pack_fclose(file_);
    }
}

}  // namespace detail
}  // namespace vantrel
