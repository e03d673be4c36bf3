#include "plugin/Parameters.h"

#include <algorithm>
#include <array>

#include "platform/Platform.h"
#include "plugin/myArcFunctions.h"
#include "runtime/Exceptions.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"

namespace {

// Takes everything up to the first colon off the front of `text`, and the colon too.
std::u16string_view TakeField(std::u16string_view& text) {
  const std::u16string_view field = text.substr(0, text.find(u':'));
  text.remove_prefix(std::min(field.size() + 1, text.size()));
  return field;
}

int64_t SlotsAskedFor(std::u16string_view threadText, uint32_t processorCount) {
  if (Contains(threadText, u"p")) {
    const auto percent = static_cast<long double>(ParseInteger(RemoveAll(threadText, u"p", Case::Any)));
    return RoundToInteger(percent / 100 * processorCount);
  }
  return Trim(threadText).empty() ? processorCount : ParseInteger(threadText);
}

}  // namespace

std::u16string FetchMethodParams(HostCallback callback, void* instance) {
  std::array<char, 256> buffer{};
  callback(instance, cbGetParams, buffer.data(), buffer.size());
  std::u16string text = platform::DecodeAnsi({buffer.data(), buffer.size()});
  std::erase(text, u'\0');
  return text;
}

void SplitMethodParams(Settings& settings) {
  std::u16string_view rest = settings.MethodParams;
  settings.SizeParam = TakeField(rest);
  settings.ThreadsParam = TakeField(rest);
  settings.CompressorParam = rest;
  if (settings.SizeParam.empty() || settings.ThreadsParam.empty() || settings.CompressorParam.empty()) {
    throw Exception("Wrong Parameters. Unable to create archive.");
  }
}

int32_t ParseBlockSize(std::u16string_view sizeParam) {
  constexpr int32_t DefaultBlockSize = 64 << 20;
  const std::u16string sizeText = RemoveAll(sizeParam, u"c", Case::Any);
  const int32_t size = sizeText.empty() ? 0 : static_cast<int32_t>(ParseSize(sizeText));
  if (size < 0) throw Exception("The block size is out of range.");
  return size == 0 ? DefaultBlockSize : size;
}

uint32_t ParseSlotCount(std::u16string_view threadText, uint32_t processorCount) {
  const auto count = static_cast<uint32_t>(SlotsAskedFor(threadText, processorCount));
  return count == 0 || count > processorCount ? processorCount : count;
}

uint32_t ParseThreadsParam(std::u16string_view threadsParam, uint32_t processorCount) {
  return ParseSlotCount(RemoveAll(threadsParam, u"t", Case::Any), processorCount);
}
