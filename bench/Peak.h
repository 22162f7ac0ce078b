// SPDX-License-Identifier: Zlib
#ifndef VANTREL_BENCH_PEAK_H
#define VANTREL_BENCH_PEAK_H

// The process's peak resident memory so far, in KiB; 0 where the system does not tell.
long peakKiB();

#endif
