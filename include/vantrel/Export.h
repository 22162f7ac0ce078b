/* SPDX-License-Identifier: Zlib */
/**
 * @file
 * @brief VANTREL_API, the mark on the classes that the library exports.
 */
#ifndef VANTREL_EXPORT_H
#define VANTREL_EXPORT_H

/**
 * Marks the classes that the library exports; everything else stays hidden. Empty for the static
 * library (VANTREL_STATIC, which its CMake package and pkg-config file define for the host).
 */
#if defined(VANTREL_STATIC)
#define VANTREL_API
#elif defined(_WIN32)
#if defined(VANTREL_BUILDING)
#define VANTREL_API __declspec(dllexport)
#else
#define VANTREL_API __declspec(dllimport)
#endif
#else
#define VANTREL_API __attribute__((visibility("default")))
#endif

#endif
