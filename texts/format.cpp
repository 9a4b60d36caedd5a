// format.cpp: the program's own text formatter and its number texts
#include "texts/format.h"

#include <stdarg.h>

#include "model/system.h"

static char numberBuffer[12];
static char secondsBuffer[13];

const char *numberText(int value)
{
    // Work in unsigned arithmetic so that the most negative int has a text too.
    unsigned magnitude = value < 0 ? 0u - (unsigned)value : (unsigned)value;
    char digits[11];
    int count = 0;
    do {
        digits[count++] = (char)('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    int at = 0;
    if (value < 0)
        numberBuffer[at++] = '-';
    while (count)
        numberBuffer[at++] = digits[--count];
    numberBuffer[at] = 0;
    return numberBuffer;
}

const char *secondsText(int milliseconds)
{
    int at = 0;
    unsigned ms = (unsigned)milliseconds;
    if (milliseconds < 0) {
        secondsBuffer[at++] = '-';
        ms = 0u - ms;
    }
    // The whole seconds of any int fit an int, even for the most negative one.
    const char *whole = numberText((int)(ms / 1000));
    while (*whole)
        secondsBuffer[at++] = *whole++;
    secondsBuffer[at++] = '.';
    secondsBuffer[at++] = (char)('0' + ms % 1000 / 100);
    secondsBuffer[at++] = (char)('0' + ms % 100 / 10);
    secondsBuffer[at++] = (char)('0' + ms % 10);
    secondsBuffer[at] = 0;
    return secondsBuffer;
}

// The state of one formatText call; the formatter is re-entered when an
// internal error reported from inside it builds its own message text.
struct FormatOutput {
    char *buffer;
    int capacity;
    int produced;
    int column;
};

static void produce(FormatOutput *out, char c)
{
    out->produced++;
    if (out->produced <= out->capacity)
        out->buffer[out->produced - 1] = c;
    out->column = c == '\n' ? 0 : out->column + 1;
}

static void produceText(FormatOutput *out, const char *text)
{
    if (!text)
        return;
    while (*text)
        produce(out, *text++);
}

static void produceSpan(FormatOutput *out, const char *text, const char *end)
{
    while (text < end)
        produce(out, *text++);
}

static const char *firstMarker(const char *text)
{
    while (*text && *text != '$')
        text++;
    return text;
}

int formatText(const char *format, ...)
{
    FormatOutput out = {nullptr, 0, 0, 0};
    if (format[0] == '%' && format[1] == 'p') {
        va_list start;
        va_start(start, format);
        out.buffer = va_arg(start, char *);
        out.capacity = va_arg(start, int);
        if (out.capacity < 0)
            out.capacity = 0;
        va_list args;
        va_copy(args, start);
        va_end(start);
        const char *f = format + 2;
        while (*f) {
            char c = *f++;
            if (c != '%') {
                produce(&out, c);
                continue;
            }
            char directive = *f;
            if (directive == 0) {
                produce(&out, '%');
                break;
            }
            switch (directive) {
            case 's':
                produceText(&out, va_arg(args, const char *));
                break;
            case 'i':
            case 'l':
                produceText(&out, numberText(va_arg(args, int)));
                break;
            case 'I':
                produceText(&out, secondsText(va_arg(args, int)));
                break;
            case 'c':
                produce(&out, (char)(va_arg(args, int) & 0xFF));
                break;
            case 'b': {
                const char *text = va_arg(args, const char *);
                int length = va_arg(args, int);
                if (length == -1)
                    produceText(&out, text);
                else if (text && length > 0)
                    produceSpan(&out, text, text + length);
                break;
            }
            case 'L': {
                const char *text = va_arg(args, const char *);
                if (text)
                    produceSpan(&out, text, firstMarker(text));
                break;
            }
            case 'R': {
                const char *text = va_arg(args, const char *);
                if (text) {
                    const char *marker = firstMarker(text);
                    if (*marker)
                        produceText(&out, marker + 1);
                }
                break;
            }
            case ' ': {
                int column = va_arg(args, int);
                while (out.column < column)
                    produce(&out, ' ');
                break;
            }
            case '%':
                produce(&out, '%');
                break;
            default:
                // Not a directive: the percent sign stands, and the character
                // after it is read again as an ordinary one.
                produce(&out, '%');
                continue;
            }
            f++;
        }
        va_end(args);
        out.buffer[out.produced < out.capacity ? out.produced : out.capacity] = 0;
    } else if (format[0] == '%') {
        // No output buffer: there is nothing to write the rest of the format to.
        systemInternalError("io_io");
    }
    return 1;
}
