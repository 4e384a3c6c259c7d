#pragma once

#include <string>

#include "core/class_registry.h"

namespace Vantor {

// The root of the value holders, each of which can be created by its class name and turned into text.
class Kesto_BaseObject : public Kesto_MyClass {
 public:
  static Kesto_MyClassInfo* const g_pMyClassInfo;
  static Kesto_MyClass* SXAWRD_createLsardndMyClass();

  virtual std::string SXAWRD_toLsardndString();
  // The root's name, for subclasses too.
  std::string SXAWRD_getLsardndClassName() const;
};

class Kesto_MyDouble : public Kesto_BaseObject {
 public:
  static Kesto_MyClassInfo* const g_pMyClassInfo;
  static Kesto_MyClass* SXAWRD_createLsardndMyClass();

  Kesto_MyDouble& operator=(double value);
  void SXAWRD_setLsardndValue(double value) { m_fValue = value; }
  // Truncated toward zero.
  int SXAWRD_getLsardndValue() const;
  std::string SXAWRD_toLsardndString() override;

 private:
  double m_fValue = 0;
};

class Kesto_MyInteger : public Kesto_BaseObject {
 public:
  static Kesto_MyClassInfo* const g_pMyClassInfo;
  static Kesto_MyClass* SXAWRD_createLsardndMyClass();

  // Fractions are truncated toward zero.
  Kesto_MyInteger& operator=(double value);
  void SXAWRD_setLsardndValue(double value);
  int SXAWRD_getLsardndValue() const { return m_nValue; }
  std::string SXAWRD_toLsardndString() override;

 private:
  int m_nValue = 0;
};

// Holds the text of a number.
class Kesto_MyString : public Kesto_BaseObject {
 public:
  static Kesto_MyClassInfo* const g_pMyClassInfo;
  static Kesto_MyClass* SXAWRD_createLsardndMyClass();

  Kesto_MyString& operator=(int value);
  Kesto_MyString& operator=(double value);
  void SXAWRD_setLsardndValue(int value);
  void SXAWRD_setLsardndValue(double value);
  std::string SXAWRD_toLsardndString() override { return m_sValue; }

 private:
  std::string m_sValue;
};

}  // namespace Vantor
