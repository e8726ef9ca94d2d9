#ifndef TIFFWRITER_H
#define TIFFWRITER_H

#include <QByteArray>
#include <QImage>
#include <QString>

// A TIFF encoder over libtiff: deflate-compressed strips, with horizontal
// differencing where it makes the file smaller; 8 or 16 bits a sample as the
// picture has them, grey or RGB, alpha as an unassociated extra sample; the
// picture's colour profile and resolution. The strips are compressed on the
// picture's share of the cores and handed to libtiff whole.
namespace tiffwriter {

// The file of image, of any format; empty with *failure set, libtiff's words
// in brackets after ours, when it refuses the picture.
QByteArray encode(const QImage &image, QString *failure);

} // namespace tiffwriter

#endif // TIFFWRITER_H
