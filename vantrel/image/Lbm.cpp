// SPDX-License-Identifier: Zlib
// IFF ILBM and PBM files as load_lbm() reads them.
#include <vantrel/image/Formats.h>
#include <vantrel/image/Limits.h>
#include <vantrel/image/NamedCopy.h>
#include <vantrel/image/Reader.h>

#include <algorithm>
#include <vector>

namespace vantrel {
namespace detail {

namespace {

// Chunk and type identifiers, as pack_igetl() reads their four letters.
constexpr long long kForm = 0x4D524F46;  // "FORM"
constexpr long long kIlbm = 0x4D424C49;  // "ILBM": interleaved bit planes
constexpr long long kPbm = 0x204D4250;   // "PBM ": one byte a pixel
constexpr long long kBmhd = 0x44484D42;  // "BMHD"
constexpr long long kCmap = 0x50414D43;  // "CMAP"
constexpr long long kBody = 0x59444F42;  // "BODY"
constexpr long long kBmhdBytes = 20;
// FORM, its length and type; BMHD with its length and fields.
constexpr long long kHeaderBytes = 12 + 8 + kBmhdBytes;
constexpr long long kChunkHeadBytes = 8;
constexpr long long kMaxColours = 256;
// The most bytes read from a file at a time while it is copied.
constexpr std::size_t kPieceBytes = 64 * 1024;
// ByteRun1: a head below 128 gives head + 1 literal bytes, one above gives 257 - head copies of
// the next byte, and 128 nothing; a literal run is at most this long.
constexpr int kLiteralLimit = 128;
constexpr int kNoOp = 128;

struct LbmHeader {
    long long form = 0;
    long long type = 0;
    long long bmhd = 0;
    long long bmhdBytes = 0;
    long long width = 0;
    long long height = 0;
    int depth = 0;
    int compression = 0;
    bool cutShort = false;

    bool packed() const { return type == kPbm; }
    // The bytes of one row of one plane (of the whole row for PBM), padded to an even number.
    long long rowBytes() const {
        long long bytes = packed() ? width : (width + 7) / 8;
        return bytes + (bytes & 1);
    }
    int planes() const { return packed() ? 1 : std::max(depth, 0); }
};

LbmHeader readHeader(Reader& in) {
    LbmHeader h;
    h.form = in.igetl();
    in.igetl();  // FORM length
    h.type = in.igetl();
    h.bmhd = in.igetl();
    h.bmhdBytes = in.mgetl();
    h.width = in.mgetw();
    h.height = in.mgetw();
    in.igetw();  // x origin
    in.igetw();  // y origin
    h.depth = static_cast<signed char>(in.getc());
    in.getc();  // masking
    h.compression = static_cast<signed char>(in.getc());
    in.getc();   // padding
    in.igetw();  // transparent colour
    in.getc();   // x aspect
    in.getc();   // y aspect
    in.igetw();  // page width
    in.igetw();  // page height
    h.cutShort = in.overran();
    return h;
}

const char* headerProblem(const LbmHeader& h) {
    if (h.form != kForm || (h.type != kIlbm && h.type != kPbm)) {
        return "the file is not an IFF ILBM or PBM image";
    }
    if (h.bmhd != kBmhd || h.bmhdBytes != kBmhdBytes) {
        return "the LBM image does not start with its bitmap header";
    }
    if (h.cutShort) {
        return "the header is cut short";
    }
    if (h.depth > 8 || (h.compression != 0 && h.compression != 1)) {
        return "the LBM depth or compression is not one Allegro reads";
    }
    if (const char* problem = sizeProblem(h.width, h.height)) {
        return problem;
    }
    // load_lbm() makes the bitmap the header asks for, of 8 bits whatever the depth, before it
    // reads a pixel.
    if (const char* problem = limitProblem(h.width, h.height, 8)) {
        return problem;
    }
    // In PBM mode the loader copies each padded row into a bitmap row one byte shorter.
    if (h.packed() && (h.width & 1)) {
        return "a PBM image of odd width: the loader writes a byte past the bitmap";
    }
    return nullptr;
}

// A chunk's head: its identifier, and the length it gives.
struct ChunkHead {
    long long id = 0;
    long long length = 0;
};

// The chunks after the header, as the loader walks them until it has a palette and a bitmap:
// `on` reads each chunk's head and reads or passes over what follows it, as the check or as the
// copy does. Why the loader must not be given the chunks, or null; a refusal ends the walk, and
// so the copy.
template <typename On>
const char* chunksProblem(On& on) {
    bool palette = false, bitmap = false;
    ChunkHead c;
    while (!(palette && bitmap) && on.head(c)) {
        const char* problem = nullptr;
        if (c.id == kCmap) {
            problem = on.colourMap(c.length);
            palette = true;
        } else if (c.id == kBody) {
            // A second body would make a second bitmap and lose the first.
            if (bitmap) {
                return "the image has a second body";
            }
            problem = on.body();
            bitmap = true;
        } else {
            problem = on.other(c.length);
        }
        if (problem != nullptr) {
            return problem;
        }
    }
    return palette && bitmap ? nullptr : "the LBM image lacks its colour map or its body";
}

// One row of ByteRun1 data into `row`: the loader writes every run out in full, so none may pass
// the row's end.
const char* byteRunProblem(Reader& in, std::vector<unsigned char>& row) {
    const std::size_t bytes = row.size();
    std::size_t i = 0;
    while (i < bytes) {
        const int head = in.getc() & 0xFF;
        if (head == kNoOp) {
            continue;
        }
        const std::size_t n = head < kLiteralLimit ? static_cast<std::size_t>(head) + 1
                                                   : static_cast<std::size_t>(257 - head);
        if (i + n > bytes) {
            return "a run-length packet runs past the end of its row";
        }
        if (head < kLiteralLimit) {
            for (std::size_t k = 0; k < n; ++k) {
                row[i++] = static_cast<unsigned char>(in.getc());
            }
        } else {
            std::fill_n(row.begin() + static_cast<long>(i), n,
                        static_cast<unsigned char>(in.getc()));
            i += n;
        }
    }
    return nullptr;
}

// Whether the loader's expansion of one bit plane row would set a pixel at or past the width:
// it expands every byte of the padded row, the padding's bits included, except for the bits of
// the last byte past the width when the width is not a multiple of eight.
bool planeRowOverruns(const std::vector<unsigned char>& row, long long w) {
    const long long bytes = static_cast<long long>(row.size());
    for (long long x = 0; x < bytes; ++x) {
        const bool last = (w & 7) && x == bytes - 1;
        for (int k = 0; k < 8; ++k) {
            const bool expanded = !last || k == 0 || (w & 7) > k;
            if (expanded && (row[static_cast<std::size_t>(x)] & (128 >> k)) && x * 8 + k >= w) {
                return true;
            }
        }
    }
    return false;
}

// The BODY chunk's rows, plane by plane, after its head.
const char* bodyProblem(Reader& in, const LbmHeader& h) {
    std::vector<unsigned char> row(static_cast<std::size_t>(h.rowBytes()));
    for (long long y = 0; y < h.height; ++y) {
        for (int p = 0; p < h.planes(); ++p) {
            if (h.compression == 0) {
                for (unsigned char& b : row) {
                    b = static_cast<unsigned char>(in.getc());
                }
            } else if (const char* problem = byteRunProblem(in, row)) {
                return problem;
            }
            // Cut short, the loader's row buffer keeps bytes it never read.
            if (in.overran()) {
                return "the image data is cut short";
            }
            if (!h.packed() && planeRowOverruns(row, h.width)) {
                return "bit plane padding would set pixels past the end of a row";
            }
        }
    }
    return nullptr;
}

// The check's side of the walk: the bytes read as the loader reads them, each refusal saying what
// the loader would do with them.
class CheckedChunks {
public:
    CheckedChunks(Reader& in, const LbmHeader& h) : in_(in), h_(h) {}

    bool head(ChunkHead& c) {
        if (in_.atEnd()) {
            return false;
        }
        c.id = in_.igetl();
        // The loader reads a BODY's rows whatever its length says.
        c.length = in_.mgetl();
        return true;
    }
    const char* colourMap(long long length) {
        // The loader reads as many entries as the chunk announces into its 256.
        const long long entries = length / 3;
        if (entries > kMaxColours) {
            return "the colour map has more entries than Allegro's loader can hold (256)";
        }
        in_.skip(entries * 3);
        return nullptr;
    }
    const char* body() { return bodyProblem(in_, h_); }
    const char* other(long long length) {
        // The loader passes over other chunks word by word, for as long as they say.
        length += length & 1;
        if (length > static_cast<long long>(in_.left())) {
            return "a chunk runs past the end of the file";
        }
        in_.skip(length);
        return nullptr;
    }

private:
    Reader& in_;
    const LbmHeader& h_;
};

// The most bytes of a BODY chunk after its head: its rows at their largest encoding (ByteRun1
// at worst adds one head to every 128 literal bytes).
long long bodyBytes(const LbmHeader& h) {
    const long long row = h.rowBytes();
    const long long coded =
        h.compression == 0 ? row : row + (row + kLiteralLimit - 1) / kLiteralLimit;
    return coded * h.planes() * h.height;
}

// Passes a file's bytes on to a copy, piece by piece.
class Passer {
public:
    Passer(const ReadSome& read, const SkipSome& skip, NamedCopy& copy)
        : read_(read), skip_(skip), copy_(copy) {}

    // Passes up to `n` bytes on, as they are or (`keep` false) as zeros: how many the file had.
    // The last piece read stays in last().
    long long pass(long long n, bool keep) {
        if (!keep && skip_) {
            const unsigned long long passed = skip_(static_cast<unsigned long long>(n));
            written_ = written_ && copy_.appendZeros(passed);
            return static_cast<long long>(passed);
        }
        long long done = 0;
        while (done < n) {
            const std::size_t want =
                static_cast<std::size_t>(std::min(n - done, static_cast<long long>(kPieceBytes)));
            const std::size_t got = fill(want);
            written_ =
                written_ && (keep ? copy_.append(piece_.data(), got) : copy_.appendZeros(got));
            done += static_cast<long long>(got);
            if (got < want) {
                break;
            }
        }
        return done;
    }
    const unsigned char* last() const { return piece_.data(); }
    bool written() const { return written_; }

private:
    // Reads up to `want` bytes into the piece, short only at the file's end.
    std::size_t fill(std::size_t want) {
        std::size_t got = 0;
        while (got < want) {
            const std::size_t n = read_(piece_.data() + got, want - got);
            if (n == 0) {
                break;
            }
            got += n;
        }
        return got;
    }

    const ReadSome& read_;
    const SkipSome& skip_;
    NamedCopy& copy_;
    std::vector<unsigned char> piece_ = std::vector<unsigned char>(kPieceBytes);
    bool written_ = true;
};

// The copy's side of the walk: the file passed on to the copy, which then holds every byte that
// the loader can read of it, as the check's side walks it.
class CopiedChunks {
public:
    CopiedChunks(Passer& p, const LbmHeader& h) : p_(p), h_(h) {}

    // A file that ends within a chunk's head ends the copy: the loader would find nothing more.
    bool head(ChunkHead& c) {
        if (p_.pass(kChunkHeadBytes, true) != kChunkHeadBytes) {
            return false;
        }
        Reader in(p_.last(), static_cast<std::size_t>(kChunkHeadBytes));
        c.id = in.igetl();
        c.length = in.mgetl();
        return true;
    }
    // The loader would read as many whole entries as the chunk announces into its 256: no more
    // than 256 are copied, and the check refuses a chunk that announces more by its head alone.
    const char* colourMap(long long length) {
        p_.pass(std::min(length / 3, kMaxColours) * 3, true);
        return nullptr;
    }
    // The loader would read the rows whatever the BODY's length says: the copy holds as many bytes
    // as their largest encoding takes.
    const char* body() {
        p_.pass(bodyBytes(h_), true);
        return nullptr;
    }
    // The loader would pass over another chunk unread, for as long as it says: copied as zeros, up
    // to the end of the file.
    const char* other(long long length) {
        p_.pass(length + (length & 1), false);
        return nullptr;
    }

private:
    Passer& p_;
    const LbmHeader& h_;
};

}  // namespace

bool lbmCopy(const ReadSome& read, const SkipSome& skip, NamedCopy& copy) {
    Passer p(read, skip, copy);
    const long long head = p.pass(kHeaderBytes, true);
    Reader in(p.last(), static_cast<std::size_t>(head));
    const LbmHeader h = readHeader(in);
    // A header that the check refuses ends the copy: the loader is never given the file.
    if (headerProblem(h) == nullptr) {
        CopiedChunks chunks(p, h);
        chunksProblem(chunks);
    }
    return p.written() && copy.finish();
}

Verdict lbmCheck(const unsigned char* data, std::size_t size, std::size_t) {
    Reader in(data, size);
    const LbmHeader h = readHeader(in);
    Verdict v;
    v.paletted = true;
    v.problem = headerProblem(h);
    if (v.problem == nullptr) {
        CheckedChunks chunks(in, h);
        v.problem = chunksProblem(chunks);
    }
    return v;
}

}  // namespace detail
}  // namespace vantrel
