#ifndef VANTREL_EXPORT_H
#define VANTREL_EXPORT_H

// Marks the classes that the shared library exports; everything else stays hidden.
#if defined(_WIN32)
#if defined(VANTREL_BUILDING)
#define VANTREL_API __declspec(dllexport)
#else
#define VANTREL_API __declspec(dllimport)
#endif
#else
#define VANTREL_API __attribute__((visibility("default")))
#endif

#endif
