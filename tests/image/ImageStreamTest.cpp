// SPDX-License-Identifier: Zlib
// The packfile that Allegro's loaders read an image file through: the bytes held in memory, then
// the rest of the file as it is asked for, zeros where the file ends before its measured size.
#include <vantrel/image/MemoryFile.h>

#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;
using vantrel::detail::MemoryFile;

// Everything the packfile gives, read in turns of pack_getc(), pack_fread() of odd sizes and
// pack_fseek(), until it gives nothing more.
Bytes drained(PACKFILE* f) {
    Bytes out;
    for (int turn = 0;; ++turn) {
        if (turn % 3 == 0) {
            const int c = pack_getc(f);
            if (c == EOF) {
                return out;
            }
            out.push_back(static_cast<unsigned char>(c));
        } else if (turn % 3 == 1) {
            unsigned char piece[70001];
            const long got = pack_fread(piece, static_cast<long>(sizeof piece) - turn % 7, f);
            out.insert(out.end(), piece, piece + got);
        } else {
            const std::size_t before = out.size();
            unsigned char one = 0;
            // Passing over 5 bytes is reading them and dropping them.
            EXPECT_EQ(pack_fseek(f, 5), 0);
            out.resize(before + 5, 0xEE);
            if (pack_fread(&one, 1, f) != 1) {
                return out;
            }
            out.push_back(one);
        }
    }
}

// Where the rest gives all that was measured, fewer bytes (the file cut short since), or nothing,
// the loader reads the held bytes, then the rest, then zeros, up to the measured size, and then
// EOF with pack_feof() set.
TEST(ImageStreamTest, TheRestIsReadOnAndZeroPastWhereTheFileEnds) {
    const Bytes held = {1, 2, 3, 4, 5, 6, 7};
    Bytes rest(200000);
    for (std::size_t i = 0; i < rest.size(); ++i) {
        rest[i] = static_cast<unsigned char>(i * 7 % 251 + 1);
    }
    for (const std::size_t cut : {rest.size(), std::size_t{150001}, std::size_t{0}}) {
        std::size_t given = 0;
        const vantrel::detail::ReadSome read = [&](unsigned char* into, std::size_t n) {
            n = std::min(n, cut - given);
            std::memcpy(into, rest.data() + given, n);
            given += n;
            return n;
        };
        const MemoryFile file(held.data(), held.size(), held.size() + rest.size(), read);
        ASSERT_NE(file.get(), nullptr);
        Bytes expected = held;
        expected.insert(expected.end(), rest.begin(), rest.begin() + static_cast<long>(cut));
        expected.resize(held.size() + rest.size(), 0);
        Bytes got = drained(file.get());
        // The bytes passed over by seeking are not compared.
        ASSERT_GE(got.size(), expected.size()) << cut;
        got.resize(expected.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            if (got[i] != 0xEE || expected[i] == 0xEE) {
                ASSERT_EQ(got[i], expected[i]) << "byte " << i << ", the file cut at " << cut;
            }
        }
        EXPECT_NE(pack_feof(file.get()), 0) << cut;
        EXPECT_EQ(pack_getc(file.get()), EOF) << cut;
    }
}

}  // namespace
