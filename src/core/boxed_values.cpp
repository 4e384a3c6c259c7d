/*
 * Implements small objects that hold a number or its text and can be made by class name. Each
 * class supplies a creator for the registry, and its assignments go through its setters, so
 * conversion happens in one place. The classes differ in when they convert: the double does so
 * when read, while the integer and the string do so when stored.
 */
#include "core/boxed_values.h"

#include "core/string_tools.h"
#include "core/truncate.h"

namespace Vantor {

Kesto_MyClass* Kesto_BaseObject::SXAWRD_createLsardndMyClass() { return new Kesto_BaseObject; }

std::string Kesto_BaseObject::SXAWRD_toLsardndString() { return "Kesto_BaseObject"; }

std::string Kesto_BaseObject::SXAWRD_getLsardndClassName() const {
  // The record is made by a static initialiser, so code that runs earlier during start-up can find
  // it null.
  return g_pMyClassInfo ? g_pMyClassInfo->m_sName : "NoKnown";
}

Kesto_MyClass* Kesto_MyDouble::SXAWRD_createLsardndMyClass() { return new Kesto_MyDouble; }

Kesto_MyDouble& Kesto_MyDouble::operator=(double value) {
  SXAWRD_setLsardndValue(value);
  return *this;
}

// The fraction stays in the field: after storing 2.9 this returns 2, while the text is still made
// from 2.9.
int Kesto_MyDouble::SXAWRD_getLsardndValue() const { return truncateToInt(m_fValue); }

std::string Kesto_MyDouble::SXAWRD_toLsardndString() {
  return Kesto_StringTools::SXAWRD_toLsardndString(m_fValue);
}

Kesto_MyClass* Kesto_MyInteger::SXAWRD_createLsardndMyClass() { return new Kesto_MyInteger; }

Kesto_MyInteger& Kesto_MyInteger::operator=(double value) {
  SXAWRD_setLsardndValue(value);
  return *this;
}

// The fraction is lost here for good: 2.9 is kept as 2 and -2.9 as -2, and the text shows the
// same.
void Kesto_MyInteger::SXAWRD_setLsardndValue(double value) { m_nValue = truncateToInt(value); }

std::string Kesto_MyInteger::SXAWRD_toLsardndString() {
  return Kesto_StringTools::SXAWRD_toLsardndString(m_nValue);
}

Kesto_MyClass* Kesto_MyString::SXAWRD_createLsardndMyClass() { return new Kesto_MyString; }

Kesto_MyString& Kesto_MyString::operator=(int value) {
  SXAWRD_setLsardndValue(value);
  return *this;
}

Kesto_MyString& Kesto_MyString::operator=(double value) {
  SXAWRD_setLsardndValue(value);
  return *this;
}

// Only the text is kept, so a later read does not convert again.
void Kesto_MyString::SXAWRD_setLsardndValue(int value) {
  m_sValue = Kesto_StringTools::SXAWRD_toLsardndString(value);
}

void Kesto_MyString::SXAWRD_setLsardndValue(double value) {
  m_sValue = Kesto_StringTools::SXAWRD_toLsardndString(value);
}

}  // namespace Vantor
