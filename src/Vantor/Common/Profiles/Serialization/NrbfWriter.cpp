/*
 * Turns an ObjectGraph into one byte string of tagged records. Write builds a new Emitter for each
 * call, so ids, known strings, libraries and layouts start empty for each graph. Emit writes the
 * header and drains a queue: WriteObject passes objects to WriteClass or WriteArray, whose values
 * go through Primitive or ValueRecord, and ValueRecord queues objects it meets for the first time.
 * One counter numbers objects, strings, libraries and structures alike, so the order of NextId
 * calls decides the ids in the output.
 */
#include "Vantor/Common/Profiles/Serialization/NrbfWriter.h"

#include <bit>
#include <cstring>
#include <deque>
#include <map>
#include <stdexcept>
#include <unordered_map>

namespace Vantor::Common::Profiles::Serialization {

namespace {

class Emitter {
 public:
  std::string Emit(const ObjectGraph& graph) {
    const Object* root = graph.Root();
    // Strings, pending objects and structures are refused as the root before a byte is written,
    // because the queue is only for objects with a record of their own that others refer to by id.
    if (root == nullptr || (root->kind != ObjectKind::Class && root->kind != ObjectKind::Array) ||
        root->valueType) {
      throw std::logic_error("a graph is written from a class or array root");
    }
    // Taking the root's id first makes it 1, and a reference back to the root from deeper in the
    // graph then finds that id instead of queueing the root again.
    const std::int32_t rootId = IdFor(root);
    Byte(RecordType::SerializedStreamHeader);
    Int32(rootId);
    Int32(-1);
    Int32(1);
    Int32(0);
    _queue.push_back(root);
    // WriteObject can append to the queue, so this runs until no new object turns up. An object is
    // queued only when its id is first assigned, so reference cycles between queued objects still
    // end.
    while (!_queue.empty()) {
      const Object* next = _queue.front();
      _queue.pop_front();
      WriteObject(next, _ids.at(next));
    }
    Byte(RecordType::MessageEnd);
    return std::move(_out);
  }

 private:
  // Copies the value's in-memory bytes, so numbers go out in the host's byte order: on a
  // little-endian host, Int32(1) gives 01 00 00 00.
  template <typename T>
  void Raw(T value) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    _out.append(bytes, sizeof(T));
  }
  void Byte(RecordType type) { _out.push_back(static_cast<char>(type)); }
  void Byte(std::uint8_t value) { _out.push_back(static_cast<char>(value)); }
  void Int32(std::int32_t value) { Raw(value); }

  // The prefix counts bytes, not characters, in groups of seven bits, lowest first, with the high
  // bit set while more follow. A length of 300 gives AC 02: the low byte of 300 | 0x80 is AC, and
  // 300 >> 7 is 2.
  void String(const std::string& text) {
    auto length = static_cast<std::uint32_t>(text.size());
    while (length >= 0x80) {
      Byte(static_cast<std::uint8_t>(length | 0x80));
      length >>= 7;
    }
    Byte(static_cast<std::uint8_t>(length));
    _out.append(text);
  }

  std::int32_t NextId() { return _nextId++; }

  std::int32_t IdFor(const Object* object) {
    auto [it, inserted] = _ids.try_emplace(object, 0);
    if (inserted) it->second = NextId();
    return it->second;
  }

  // The record is written at the moment a name is first seen, so this must be called before the
  // record that uses the id is begun; otherwise the library record would land in the middle of it.
  std::int32_t Library(const std::string& name) {
    auto found = _libraries.find(name);
    if (found != _libraries.end()) return found->second;
    const std::int32_t id = NextId();
    _libraries.emplace(name, id);
    Byte(RecordType::BinaryLibrary);
    Int32(id);
    String(name);
    return id;
  }

  void LibrariesOf(const MemberType& type) {
    if (type.kind == BinaryType::Class) Library(type.library);
  }

  // Writes what follows the kind byte; String, Object and the arrays of those two add nothing. For
  // a Class, LibrariesOf must have run first, or at() throws.
  void TypeInfo(const MemberType& type) {
    switch (type.kind) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        Byte(static_cast<std::uint8_t>(type.primitive));
        break;
      case BinaryType::SystemClass:
        String(type.className);
        break;
      case BinaryType::Class:
        String(type.className);
        Int32(_libraries.at(type.library));
        break;
      default:
        break;
    }
  }

  // The cases are positions in the Value variant, so reordering its alternatives means changing
  // this table too. Null (0) and Object* (12) both give None.
  static PrimitiveType PrimitiveOf(const Value& value) {
    switch (value.index()) {
      case 1: return PrimitiveType::Boolean;
      case 2: return PrimitiveType::Byte;
      case 3: return PrimitiveType::SByte;
      case 4: return PrimitiveType::Int16;
      case 5: return PrimitiveType::UInt16;
      case 6: return PrimitiveType::Int32;
      case 7: return PrimitiveType::UInt32;
      case 8: return PrimitiveType::Int64;
      case 9: return PrimitiveType::UInt64;
      case 10: return PrimitiveType::Single;
      case 11: return PrimitiveType::Double;
      default: return PrimitiveType::None;
    }
  }

  void Primitive(PrimitiveType type, const Value& value) {
    const PrimitiveType held = PrimitiveOf(value);
    // Tick counts are held as Int64, so TimeSpan and DateTime are the only declared types that may
    // differ from the held one. An Int32 in an Int64 member throws, since four bytes written where
    // eight are declared would shift all that follows.
    const bool ticks = (type == PrimitiveType::TimeSpan || type == PrimitiveType::DateTime) && held == PrimitiveType::Int64;
    if (held != type && !ticks) throw std::logic_error("a primitive member holds a value of another type");
    std::visit(
        [this](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          // bool also counts as arithmetic, so it is tested first and goes out as exactly 0 or 1.
          // Null and Object* match neither branch and write nothing.
          if constexpr (std::is_same_v<T, bool>) {
            Byte(static_cast<std::uint8_t>(v ? 1 : 0));
          } else if constexpr (std::is_arithmetic_v<T>) {
            Raw(v);
          }
        },
        value);
  }

  // A value where a record is expected: null, a boxed primitive, a string, a structure or a reference.
  void ValueRecord(const Value& value) {
    if (std::holds_alternative<std::monostate>(value)) {
      Byte(RecordType::ObjectNull);
      return;
    }
    const Object* const* held = std::get_if<Object*>(&value);
    // No declared type is at hand here, so the type code comes from the held value; a boxed tick
    // count therefore goes out as Int64.
    if (held == nullptr) {
      Byte(RecordType::MemberPrimitiveTyped);
      const PrimitiveType type = PrimitiveOf(value);
      Byte(static_cast<std::uint8_t>(type));
      Primitive(type, value);
      return;
    }
    const Object* object = *held;
    if (object->kind == ObjectKind::String) {
      // Strings are matched by text, not by address: two String objects with equal text share one
      // id. They never enter _ids or the queue.
      auto found = _strings.find(object->text);
      if (found != _strings.end()) {
        Byte(RecordType::MemberReference);
        Int32(found->second);
        return;
      }
      const std::int32_t id = NextId();
      _strings.emplace(object->text, id);
      Byte(RecordType::BinaryObjectString);
      Int32(id);
      String(object->text);
      return;
    }
    // A structure is written in place, nested in the current record, under a negated new id: with
    // the counter at 5 it gets -5 and the next id is 6. It is not remembered in _ids, so a second
    // use writes it again in full.
    if (object->kind == ObjectKind::Class && object->valueType) {
      WriteObject(object, -NextId());
      return;
    }
    // The reference is written whether or not the object's own record is out yet. A pending object
    // is queued here too, and WriteObject throws when its turn comes.
    auto [it, inserted] = _ids.try_emplace(object, 0);
    if (inserted) {
      it->second = NextId();
      _queue.push_back(object);
    }
    Byte(RecordType::MemberReference);
    Int32(it->second);
  }

  void WriteObject(const Object* object, std::int32_t id) {
    if (object->kind == ObjectKind::Class) {
      WriteClass(object, id);
    } else if (object->kind == ObjectKind::Array) {
      WriteArray(object, id);
    } else {
      throw std::logic_error("only classes and arrays are written by reference");
    }
  }

  void WriteClass(const Object* object, std::int32_t id) {
    const bool system = object->library.empty();
    // The class's own library and those of its member types must be out before the record type
    // byte below, which later looks up their ids.
    if (!system) Library(object->library);
    for (const Member& member : object->members) LibrariesOf(member.type);

    // The key covers names and declared types but not values. Two objects of one class whose
    // members differ in type, name or order therefore each get a full record.
    std::string layout = object->className + '\n' + object->library;
    for (const Member& member : object->members) {
      layout += '\n' + member.name + '\t' + std::to_string(static_cast<int>(member.type.kind)) + '\t' +
                std::to_string(static_cast<int>(member.type.primitive)) + '\t' + member.type.className + '\t' +
                member.type.library;
    }
    // The short record holds only this object's id and the id of the first object with the same
    // layout; the member values follow as usual.
    auto known = _layouts.find(layout);
    if (known != _layouts.end()) {
      Byte(RecordType::ClassWithId);
      Int32(id);
      Int32(known->second);
    } else {
      _layouts.emplace(std::move(layout), id);
      Byte(system ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
      Int32(id);
      String(object->className);
      Int32(static_cast<std::int32_t>(object->members.size()));
      // Names, kinds and type details are three separate runs. For an Int32 member a and a String
      // member b: both names, both kinds, then the primitive code of a and nothing for b.
      for (const Member& member : object->members) String(member.name);
      for (const Member& member : object->members) Byte(static_cast<std::uint8_t>(member.type.kind));
      for (const Member& member : object->members) TypeInfo(member.type);
      if (!system) Int32(_libraries.at(object->library));
    }
    for (const Member& member : object->members) {
      // Primitive members go out bare, as the layout already gives their type; other members need
      // a record that says what they are.
      if (member.type.kind == BinaryType::Primitive) {
        Primitive(member.type.primitive, member.value);
      } else {
        ValueRecord(member.value);
      }
    }
  }

  // Expects a run of at least 1. A count up to 255 fits the one-byte form; a run of 300 needs the
  // four-byte one.
  void Nulls(std::int32_t run) {
    if (run == 1) {
      Byte(RecordType::ObjectNull);
    } else if (run <= 255) {
      Byte(RecordType::ObjectNullMultiple256);
      Byte(static_cast<std::uint8_t>(run));
    } else {
      Byte(RecordType::ObjectNullMultiple);
      Int32(run);
    }
  }

  void WriteArray(const Object* object, std::int32_t id) {
    const MemberType& type = object->elementType;
    const auto length = static_cast<std::int32_t>(object->elements.size());
    LibrariesOf(type);
    switch (type.kind) {
      case BinaryType::String:
        Byte(RecordType::ArraySingleString);
        Int32(id);
        Int32(length);
        break;
      case BinaryType::Object:
        Byte(RecordType::ArraySingleObject);
        Int32(id);
        Int32(length);
        break;
      case BinaryType::Primitive:
        Byte(RecordType::ArraySinglePrimitive);
        Int32(id);
        Int32(length);
        Byte(static_cast<std::uint8_t>(type.primitive));
        // Elements follow without records, so there is no way to mark a null: one in a primitive
        // array makes Primitive throw.
        for (const Value& element : object->elements) Primitive(type.primitive, element);
        return;
      default:
        Byte(RecordType::BinaryArray);
        Int32(id);
        Byte(static_cast<std::uint8_t>(BinaryArrayType::Single));
        Int32(1);
        Int32(length);
        Byte(static_cast<std::uint8_t>(type.kind));
        TypeInfo(type);
        break;
    }
    // Nulls are counted and written only when a value or the end follows: null, null, x, null
    // becomes a run of 2, x, then a run of 1. The length written above still counts every element.
    std::int32_t nulls = 0;
    for (const Value& element : object->elements) {
      if (std::holds_alternative<std::monostate>(element)) {
        ++nulls;
        continue;
      }
      if (nulls > 0) Nulls(nulls);
      nulls = 0;
      ValueRecord(element);
    }
    if (nulls > 0) Nulls(nulls);
  }

  std::string _out;
  std::int32_t _nextId = 1;
  std::unordered_map<const Object*, std::int32_t> _ids;
  std::unordered_map<std::string, std::int32_t> _strings;
  std::map<std::string, std::int32_t> _libraries;
  // Maps a layout key to the id of the first object written with it, which is negative when that
  // was a structure.
  std::unordered_map<std::string, std::int32_t> _layouts;
  std::deque<const Object*> _queue;
};

}  // namespace

std::string NrbfWriter::Write(const ObjectGraph& graph) const { return Emitter().Emit(graph); }

}  // namespace Vantor::Common::Profiles::Serialization
