/* Writes a 120 x 60 four-component (CMYK) JPEG: vertical bands of pure cyan, magenta,
   yellow and black, 30 pixels each, stored plain (not inverted), with no Adobe marker. */
#include <stdio.h>
#include <jpeglib.h>

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  FILE* out = fopen(argv[1], "wb");
  if (!out) return 1;
  struct jpeg_compress_struct jpeg;
  struct jpeg_error_mgr errors;
  jpeg.err = jpeg_std_error(&errors);
  jpeg_create_compress(&jpeg);
  jpeg_stdio_dest(&jpeg, out);
  jpeg.image_width = 120;
  jpeg.image_height = 60;
  jpeg.input_components = 4;
  jpeg.in_color_space = JCS_CMYK;
  jpeg_set_defaults(&jpeg);
  jpeg_set_colorspace(&jpeg, JCS_CMYK);
  jpeg.write_Adobe_marker = FALSE;
  jpeg_set_quality(&jpeg, 90, TRUE);
  jpeg_start_compress(&jpeg, TRUE);
  unsigned char row[120 * 4];
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 120; ++x) {
      for (int ink = 0; ink < 4; ++ink) row[x * 4 + ink] = ink == x / 30 ? 255 : 0;
    }
    JSAMPROW rows[1] = {row};
    jpeg_write_scanlines(&jpeg, rows, 1);
  }
  jpeg_finish_compress(&jpeg);
  jpeg_destroy_compress(&jpeg);
  return fclose(out) == 0 ? 0 : 1;
}
