// format.h: the program's own text formatter and its number texts
#ifndef VEXTARI_TEXTS_FORMAT_H
#define VEXTARI_TEXTS_FORMAT_H

// Builds a text into a caller's buffer. The format begins with %p, whose two
// arguments are the buffer and its capacity (the most characters stored, not
// counting the NUL). Directives: %s text, %i and %l int, %I milliseconds as
// seconds, %c character, %b text and length, %L and %R the parts of a text
// before and after its first $, "% " blanks up to a column, %% a percent sign.
// Always returns 1.
int formatText(const char *format, ...);
// Signed decimal text of value, in a static buffer that the next call reuses.
const char *numberText(int value);
// Milliseconds as seconds with three decimals, in a static buffer.
const char *secondsText(int milliseconds);

#endif
