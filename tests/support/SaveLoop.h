#pragma once
// The file that the save_loop helper (a second running copy of the program, as
// far as saving goes) writes at each round, and the test of a file being one of
// them whole.
#include <QByteArray>
#include <QList>

namespace SaveLoop {
constexpr int kLines = 200;

inline QByteArray Contents(int writer, int round) {
  const QByteArray head = "writer " + QByteArray::number(writer) + " round " + QByteArray::number(round) + " line ";
  QByteArray contents;
  for (int line = 0; line < kLines; ++line) contents += head + QByteArray::number(line) + '\n';
  return contents + "end\n";
}

// True when `bytes` are the whole contents of some writer's round.
inline bool IsWhole(const QByteArray& bytes) {
  const QList<QByteArray> words = bytes.left(bytes.indexOf('\n')).split(' ');
  return words.size() == 6 && bytes == Contents(words[1].toInt(), words[3].toInt());
}
}  // namespace SaveLoop
