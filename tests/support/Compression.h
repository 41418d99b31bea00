#pragma once
// Bodies compressed as servers send them, for the tests of the network
// library's decoding.
#include <QByteArray>

enum class Wrapping { Gzip, Zlib, Bare };

// `data` deflated with zlib, in the wrapping named.
QByteArray Compressed(const QByteArray& data, Wrapping wrapping);
