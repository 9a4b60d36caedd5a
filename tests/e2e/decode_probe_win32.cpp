// decode_probe_win32.cpp: the platform's own share of decoding a picture, for the end-to-end memory test
//
//   decode_probe (read | decode) PICTURE READY
// reads PICTURE into memory; "decode" then opens it with the Windows Imaging
// Component as the game does and has every row converted to 32-bit pixels,
// sixteen rows at a time, into one band that it overwrites, as the game
// asks for them. It then creates the file READY and waits to be ended, so
// that the test can read its peak memory: what "decode" holds beyond "read"
// is the decoder's own (Wine's decodes the whole frame as it opens it).
#include <windows.h>

#include <wincodec.h>

#include <stdio.h>
#include <string.h>

#include <vector>

// Says it is ready through the file and waits, still holding all it took.
static int waitToBeEnded(const char *readyName)
{
    fflush(stdout);
    FILE *ready = fopen(readyName, "w");
    if (ready)
        fclose(ready);
    Sleep(120000);
    return 0;
}

int main(int count, char **arguments)
{
    if (count != 4 || (strcmp(arguments[1], "read") != 0 && strcmp(arguments[1], "decode") != 0)) {
        fprintf(stderr, "usage: decode_probe (read | decode) PICTURE READY\n");
        return 2;
    }
    FILE *file = fopen(arguments[2], "rb");
    if (!file) {
        fprintf(stderr, "decode_probe: cannot read %s\n", arguments[2]);
        return 1;
    }
    std::vector<BYTE> bytes;
    BYTE chunk[65536];
    for (size_t n; (n = fread(chunk, 1, sizeof chunk, file)) > 0;)
        bytes.insert(bytes.end(), chunk, chunk + n);
    fclose(file);
    if (strcmp(arguments[1], "read") == 0)
        return waitToBeEnded(arguments[3]);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IWICImagingFactory *factory = nullptr;
    IWICStream *stream = nullptr;
    IWICBitmapDecoder *decoder = nullptr;
    IWICBitmapFrameDecode *frame = nullptr;
    IWICFormatConverter *converter = nullptr;
    UINT width = 0, height = 0;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                (void **)&factory)) ||
        FAILED(factory->CreateStream(&stream)) ||
        FAILED(stream->InitializeFromMemory(bytes.data(), (DWORD)bytes.size())) ||
        FAILED(factory->CreateDecoderFromStream(stream, nullptr, WICDecodeMetadataCacheOnDemand, &decoder)) ||
        FAILED(decoder->GetFrame(0, &frame)) || FAILED(frame->GetSize(&width, &height)) ||
        FAILED(factory->CreateFormatConverter(&converter)) ||
        FAILED(converter->Initialize(frame, GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr, 0.0,
                                     WICBitmapPaletteTypeCustom))) {
        fprintf(stderr, "decode_probe: %s is no picture the platform opens\n", arguments[2]);
        return 1;
    }
    std::vector<BYTE> band((size_t)4 * width * 16);
    for (UINT y = 0; y < height; y += 16) {
        UINT rows = height - y < 16 ? height - y : 16;
        WICRect rect = {0, (INT)y, (INT)width, (INT)rows};
        if (FAILED(converter->CopyPixels(&rect, 4 * width, 4 * width * rows, band.data()))) {
            fprintf(stderr, "decode_probe: rows from %u of %s cannot be decoded\n", y, arguments[2]);
            return 1;
        }
    }
    printf("%u x %u\n", width, height);
    return waitToBeEnded(arguments[3]);
}
