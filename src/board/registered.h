#pragma once

// Makes `Kind` one of the classes that its family's registry creates by id. `Kind::kTraits` supplies the
// class name and the id. Registration happens when the module loads, for each kind whose source says
//   template class Registered<Kind, Base>;
template <class Kind, class Base>
class Registered : public Base {
 public:
  static typename Base::Info::Family* createMyReflection() { return new Kind; }
  static typename Base::Info* g_pMyReflectionInfo;

 protected:
  Registered() : Base(Kind::kTraits) {}
};

template <class Kind, class Base>
typename Base::Info* Registered<Kind, Base>::g_pMyReflectionInfo = new
    typename Base::Info(Kind::kTraits.className, Kind::kTraits.type, createMyReflection);
