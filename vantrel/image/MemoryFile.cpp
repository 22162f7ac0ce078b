// SPDX-License-Identifier: Zlib
#include <vantrel/image/MemoryFile.h>

#include <allegro.h>

#include <algorithm>
#include <cstring>

namespace vantrel {
namespace detail {

namespace {

using Cursor = MemoryFile::Cursor;

Cursor& cursorOf(void* userdata) {
    return *static_cast<Cursor*>(userdata);
}

int memoryClose(void*) {
    return 0;
}

int memoryGetc(void* userdata) {
    Cursor& c = cursorOf(userdata);
    return c.pos < c.size ? c.data[c.pos++] : EOF;
}

// Like a file's packfile, only a byte just read can be put back, and it is the byte that was
// there: the bytes are never written.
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
    const std::size_t count = std::min(static_cast<std::size_t>(n < 0 ? 0 : n), c.size - c.pos);
    if (count > 0) {
        std::memcpy(p, c.data + c.pos, count);
    }
    c.pos += count;
    return static_cast<long>(count);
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
    c.pos += std::min(static_cast<std::size_t>(offset), c.size - c.pos);
    return 0;
}

// As for a file's packfile: true once every byte has been read.
int memoryFeof(void* userdata) {
    const Cursor& c = cursorOf(userdata);
    return c.pos >= c.size;
}

int memoryFerror(void*) {
    return 0;
}

const PACKFILE_VTABLE kMemoryVtable = {memoryClose, memoryGetc, memoryUngetc,
                                       memoryFread, memoryPutc, memoryFwrite,
                                       memoryFseek, memoryFeof, memoryFerror};

}  // namespace

MemoryFile::MemoryFile(const unsigned char* data, std::size_t size)
    : cursor_{data, size, 0}, file_(pack_fopen_vtable(&kMemoryVtable, &cursor_)) {}

MemoryFile::~MemoryFile() {
    if (file_ != nullptr) {
        pack_fclose(file_);
    }
}

}  // namespace detail
}  // namespace vantrel
