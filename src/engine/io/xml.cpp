/*
 * Runs expat over a whole document in one call and passes its events on to an XmlHandler. parseXml
 * keeps a Parse on its stack and gives expat the address; the callbacks turn that pointer back
 * into the handler and its context.
 */
#include "engine/io/xml.h"

#include <expat.h>

#include <limits>
#include <memory>

namespace engine {
namespace {

struct Parse {
  XML_Parser parser;
  XmlHandler& handler;
  void* context;
};

Parse& parseOf(void* userData) { return *static_cast<Parse*>(userData); }

void onStart(void* userData, const char* name, const char** attributes) {
  Parse& parse = parseOf(userData);
  parse.handler.startElement(parse.context, name, attributes);
}

void onEnd(void* userData, const char* name) {
  Parse& parse = parseOf(userData);
  parse.handler.endElement(parse.context, name);
}

void onText(void* userData, const char* chars, int length) {
  Parse& parse = parseOf(userData);
  parse.handler.textHandler(parse.context, chars, static_cast<std::size_t>(length));
}

// Expat calls this for an entity declaration. Stopping for good makes XML_Parse report an error,
// so parseXml returns false.
void onEntity(void* userData, const char*, int, const char*, int, const char*, const char*, const char*,
              const char*) {
  XML_StopParser(parseOf(userData).parser, XML_FALSE);
}

}  // namespace

bool parseXml(std::string_view text, XmlHandler& handler, void* context) {
  const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate("UTF-8"),
                                                                            XML_ParserFree);
  // XML_Parse takes its length as an int, so a longer text is refused here.
  if (!parser || text.size() > std::numeric_limits<int>::max()) return false;
  Parse parse{parser.get(), handler, context};
  XML_SetUserData(parse.parser, &parse);
  XML_SetElementHandler(parse.parser, onStart, onEnd);
  XML_SetCharacterDataHandler(parse.parser, onText);
  XML_SetEntityDeclHandler(parse.parser, onEntity);
  return XML_Parse(parse.parser, text.data(), static_cast<int>(text.size()), XML_TRUE) == XML_STATUS_OK;
}

// Steps by pairs, so a value that happens to equal `name` is never taken for one. A null list
// gives the fallback.
const char* xmlAttribute(const char** attributes, std::string_view name, const char* fallback) {
  for (; attributes && attributes[0]; attributes += 2) {
    if (name == attributes[0]) return attributes[1];
  }
  return fallback;
}

}  // namespace engine
