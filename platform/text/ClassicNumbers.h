// The C library's number formatting for one thread, whatever the user's locale says: for code
// that writes numbers as text for another program through printf-style calls we cannot change
// (the metafile converters' SVG). Under pt_BR "%f" writes "1,5", which an SVG reader takes for
// two numbers.
#pragma once

#include <clocale>
#include <locale.h>

namespace qof::text {

// While it lives, the calling thread formats and reads numbers as the "C" locale does; the
// thread's previous locale comes back when it ends. Other threads are not affected.
class ClassicNumbers {
public:
    ClassicNumbers();
    ~ClassicNumbers();
    ClassicNumbers(const ClassicNumbers&) = delete;
    ClassicNumbers& operator=(const ClassicNumbers&) = delete;

private:
    locale_t m_previous = nullptr;
};

} // namespace qof::text
