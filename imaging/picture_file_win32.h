// picture_file_win32.h: a picture file taken into the PictureDib through the capture of the clipboard's encoded pictures
#ifndef VEXTARI_IMAGING_PICTURE_FILE_WIN32_H
#define VEXTARI_IMAGING_PICTURE_FILE_WIN32_H

// Reads the whole file and takes it as the clipboard's PNG or JPEG is taken
// (captureFittedEncodedPicture: the same side limits, messages and pixels,
// and a picture with a side over fitSide reduced as it is read), so that
// pictureWidth and pictureHeight are set as soon as the size is known. A
// file that cannot be read, or holds nothing the decoder reads, is
// MSG_NO_IMAGE_IN_FILE; otherwise the result is the capture's.
int capturePictureFile(const char *name, int minSide, int maxSide, int fitSide, bool *reduced);

#endif
