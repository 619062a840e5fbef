#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace t406 {

/// A long run of bytes (key indices, tape bytes) kept in blocks of a fixed size: it grows
/// without ever copying what it holds, so it never needs twice its size, and a reader can
/// take it block by block from the front, freeing each block as it goes.
class ByteBlocks {
 public:
  static constexpr std::size_t kBlockBytes = std::size_t{1} << 20;

  void Append(std::string_view bytes) {
    while (!bytes.empty()) {
      if (Blocks.empty() || Blocks.back().size() == kBlockBytes) {
        Blocks.emplace_back();
        Blocks.back().reserve(kBlockBytes);
      }
      std::string& last = Blocks.back();
      const std::string_view part = bytes.substr(0, kBlockBytes - last.size());
      last.append(part);
      bytes.remove_prefix(part.size());
      Bytes += part.size();
    }
  }

  std::size_t Size() const { return Bytes; }

  /// Calls use(block) for each block, from the front.
  template <typename Use>
  void ForEach(Use use) const {
    for (const std::string& block : Blocks) use(std::string_view(block));
  }

  /// Moves the front block into block; false when there is none left.
  bool TakeFront(std::string& block) {
    if (Blocks.empty()) return false;
    block = std::move(Blocks.front());
    Blocks.pop_front();
    Bytes -= block.size();
    return true;
  }

 private:
  std::deque<std::string> Blocks;
  std::size_t Bytes = 0;
};

}  // namespace t406
