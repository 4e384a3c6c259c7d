#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// Receives a document piece by piece. `context` is whatever was given to parseXml.
class XmlHandler {
 public:
  virtual ~XmlHandler() = default;

  // `attributes` holds names and values in turn and ends with a null.
  virtual void startElement(void* context, const char* name, const char** attributes) = 0;
  virtual void endElement(void* context, const char* name) = 0;
  // The text of one element may come in several calls.
  virtual void textHandler(void* context, const char* chars, std::size_t length) = 0;
};

// Parses UTF-8 text. False when it is not well formed, or declares entities of its own (a few bytes
// of those can expand to gigabytes).
bool parseXml(std::string_view text, XmlHandler& handler, void* context = nullptr);

// The value of one attribute in the list that startElement receives, or `fallback`.
const char* xmlAttribute(const char** attributes, std::string_view name, const char* fallback = "");

}  // namespace engine
