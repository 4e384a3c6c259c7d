/*
 * Checks the decoders for Base64, compressed bytes, XML and JSON on good input and on broken or
 * oversized input, which they have to answer with a failure value rather than a wrong result.
 * Compressed input is made here with zlib, and XML events are written down as one string to
 * compare.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include "engine/io/encoding.h"
#include "engine/io/json.h"
#include "engine/io/xml.h"

namespace {

std::string deflated(const std::string& bytes) {
  // compressBound gives the largest size the result can need; compress then stores the real size
  // in the same variable, and the rest of the buffer is cut off.
  uLongf size = compressBound(bytes.size());
  std::string packed(size, '\0');
  compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
           bytes.size());
  return packed.substr(0, size);
}

struct Transcript : engine::XmlHandler {
  void startElement(void*, const char* name, const char** attributes) override {
    text += std::string("(") + name + ":" + engine::xmlAttribute(attributes, "id", "none") + " ";
  }
  void endElement(void*, const char*) override { text += ")"; }
  void textHandler(void*, const char* chars, std::size_t length) override { text.append(chars, length); }

  std::string text;
};

TEST(Base64, DecodesAndRefusesForeignCharacters) {
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"", ""},
      {"Zg==", "f"},
      {"Zm8=", "fo"},
      {"\n  Zm9v\r\nYmFy ", "foobar"},
      {"+/8=", "\xfb\xff"},
      {"Zm*v", std::nullopt},
      {"Zg==Zg==", std::nullopt},
  };
  for (const auto& [text, bytes] : cases) EXPECT_EQ(engine::decodeBase64(text), bytes) << text;
}

TEST(Inflate, TakesBothWrappingsAndStopsAtTheLimit) {
  const std::string gzipped = *engine::decodeBase64("H4sIAAAAAAAAA0tMSgYAwkEkNQMAAAA=");
  EXPECT_EQ(engine::inflateBytes(gzipped, 3), "abc");

  const std::string large(100000, 'x');
  const std::string packed = deflated(large);
  EXPECT_EQ(engine::inflateBytes(packed, large.size()), large);
  EXPECT_EQ(engine::inflateBytes(packed, large.size() - 1), std::nullopt);
  // Without its last byte the stream lacks part of its closing checksum, so it counts as cut short
  // although all the data is there.
  EXPECT_EQ(engine::inflateBytes(packed.substr(0, packed.size() - 1), large.size()), std::nullopt);
  EXPECT_EQ(engine::inflateBytes("not packed", 100), std::nullopt);
}

TEST(Xml, ReportsElementsAndText) {
  Transcript transcript;
  // The value of x is also the word id, so a lookup that took values for names would not give 7.
  EXPECT_TRUE(engine::parseXml(R"(<map><tile x="id" id="7"/>a &amp; b</map>)", transcript));
  EXPECT_EQ(transcript.text, "(map:none (tile:7 )a & b)");
}

TEST(Xml, RefusesBrokenTextAndDeclaredEntities) {
  for (const char* text : {"", "<a>", "<a></b>", R"(<!DOCTYPE a [<!ENTITY e "boom">]><a>&e;</a>)"}) {
    Transcript transcript;
    EXPECT_FALSE(engine::parseXml(text, transcript)) << text;
    EXPECT_EQ(transcript.text.find("boom"), std::string::npos);
  }
}

TEST(Json, NeverThrows) {
  // Nesting this deep would exhaust the stack of a parser that recursed without a limit.
  EXPECT_FALSE(engine::parseJson(std::string(100000, '[')));
  EXPECT_FALSE(engine::parseJson(R"({"a":)"));
  EXPECT_FALSE(engine::parseJson({}));
  EXPECT_TRUE(engine::jsonMember(*engine::parseJson("[1]"), "a").isNull());
}

}  // namespace
