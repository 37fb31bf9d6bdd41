/*
 * Turns the bytes of one file into an ObjectGraph in a single forward pass, followed by checks on
 * the whole graph. Parse reads the header and then top-level records until the message end;
 * ReadObjectRecord fills one object, and its members and elements come back through ReadValue,
 * which may recurse into ReadObjectRecord. All reads advance one shared position, and tables keyed
 * by id connect objects, libraries and class layouts. Libraries and class layouts must be defined
 * before they are used, but objects may be referenced first and defined later. Limits are checked
 * along the way, and a failed check throws with a byte offset.
 */
#include "Vantor/Common/Profiles/Serialization/NrbfReader.h"

#include <bit>
#include <cstring>
#include <string>
#include <unordered_map>

#include "Vantor/Common/Profiles/Serialization/SerializationError.h"
#include "Vantor/Common/Profiles/Serialization/Utf8.h"

namespace Vantor::Common::Profiles::Serialization {

namespace {

// ReadRaw copies file bytes straight into host integers and floats, which gives the right values
// only when both use the same byte order.
static_assert(std::endian::native == std::endian::little, "the file format is little-endian");

// The layout of a class, kept so that later records can reuse it by id. names and types run in
// parallel and have the same length; ReadMembers indexes both with one counter.
struct ClassMetadata {
  std::string name;
  std::string library;  // empty for system classes
  std::vector<std::string> names;
  std::vector<MemberType> types;
  bool typed = false;
};

// Holds the state of one parse. It borrows the bytes and the limits, so both must outlive it, and
// it serves a single call of Parse, which moves the graph out.
class Parser {
 public:
  Parser(std::string_view bytes, const ReadLimits& limits) : _bytes(bytes), _limits(limits) {}

  ObjectGraph Parse() {
    if (_bytes.size() > _limits.maxFileBytes) Fail(0, "file is larger than " + std::to_string(_limits.maxFileBytes) + " bytes");
    if (_bytes.empty()) Fail(0, "file is empty");
    if (ReadRecordType() != RecordType::SerializedStreamHeader) Fail(0, "missing the serialization header");
    const std::int32_t rootId = ReadInt32();
    ReadInt32();  // header id
    const std::int32_t major = ReadInt32();
    const std::int32_t minor = ReadInt32();
    // Both version numbers have been consumed by now, so the major number starts eight bytes back.
    if (major != 1 || minor != 0) Fail(_pos - 8, "unsupported format version " + std::to_string(major) + "." + std::to_string(minor));

    for (;;) {
      const std::size_t at = _pos;
      const RecordType type = ReadRecordType();
      if (type == RecordType::MessageEnd) break;
      if (type == RecordType::BinaryLibrary) {
        ReadLibrary(at);
        continue;
      }
      // Top-level records start at depth 0, and each level of nesting below them adds one.
      Value value = ReadObjectRecord(type, at, 0);
      if (!std::holds_alternative<Object*>(value)) Fail(at, "a top-level record must define an object");
    }
    if (_pos != _bytes.size()) Fail(_pos, "data after the message end");

    // A forward reference leaves a Pending placeholder. One that is still Pending at the end was
    // never defined, and this check keeps it out of the returned graph.
    for (const auto& [id, object] : _objects) {
      if (object->kind == ObjectKind::Pending) Fail(_bytes.size(), "reference to object " + std::to_string(id) + ", which is never defined");
    }
    auto root = _objects.find(rootId);
    if (root == _objects.end()) Fail(0, "the root object " + std::to_string(rootId) + " is not in the file");
    _graph.SetRoot(root->second);
    CheckAcyclic();
    return std::move(_graph);
  }

 private:
  // The offset normally points at the start of the faulty record or field, which is why callers
  // save _pos before they read.
  [[noreturn]] void Fail(std::size_t at, const std::string& message) const {
    throw SerializationError("byte " + std::to_string(at) + ": " + message);
  }

  void Need(std::size_t count) const {
    // _pos never passes the end, so the subtraction cannot wrap, whereas _pos + count could for a
    // huge count.
    if (count > _bytes.size() - _pos) Fail(_pos, "unexpected end of file");
  }

  std::uint8_t ReadByte() {
    Need(1);
    return static_cast<std::uint8_t>(_bytes[_pos++]);
  }

  template <typename T>
  T ReadRaw() {
    Need(sizeof(T));
    T value;
    // The value may start at any offset, so it is copied rather than read through a cast pointer,
    // which would need alignment.
    std::memcpy(&value, _bytes.data() + _pos, sizeof(T));
    _pos += sizeof(T);
    return value;
  }

  std::int32_t ReadInt32() { return ReadRaw<std::int32_t>(); }

  RecordType ReadRecordType() {
    const std::size_t at = _pos;
    const std::uint8_t code = ReadByte();
    if (code > static_cast<std::uint8_t>(RecordType::ArraySingleString) || code == 19 || code == 20) {
      Fail(at, "unknown record type " + std::to_string(code));
    }
    return static_cast<RecordType>(code);
  }

  // The length prefix holds seven bits per byte, lowest group first, with the high bit set on each
  // byte but the last. The bytes AC 02 give 0x2C + (2 << 7) = 300. The length counts UTF-8 bytes,
  // not characters.
  std::string ReadString() {
    const std::size_t at = _pos;
    std::uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
      if (shift > 28) Fail(at, "bad string length");
      const std::uint8_t b = ReadByte();
      // The fifth byte may add only three bits, which keeps the length within 31 bits. The test
      // also rejects a continuation bit there, so the prefix ends after five bytes at most.
      if (shift == 28 && b > 0x07) Fail(at, "bad string length");
      length |= static_cast<std::uint32_t>(b & 0x7F) << shift;
      if ((b & 0x80) == 0) break;
    }
    if (length > static_cast<std::uint32_t>(_limits.maxStringBytes)) {
      Fail(at, "string of " + std::to_string(length) + " bytes is longer than " + std::to_string(_limits.maxStringBytes));
    }
    // The bytes must be known to exist before substr, which would otherwise silently return a
    // shorter string.
    Need(length);
    std::string text(_bytes.substr(_pos, length));
    _pos += length;
    if (!Utf8::IsValid(text)) Fail(at, "string is not valid UTF-8");
    return text;
  }

  // Reads a count and rejects it before a loop or an allocation depends on it. Zero and the limit
  // itself are both accepted.
  std::int32_t ReadCount(const char* what, std::int32_t limit) {
    const std::size_t at = _pos;
    const std::int32_t count = ReadInt32();
    if (count < 0) Fail(at, std::string("negative ") + what);
    if (count > limit) Fail(at, std::string(what) + " " + std::to_string(count) + " exceeds " + std::to_string(limit));
    return count;
  }

  void ReadLibrary(std::size_t at) {
    const std::int32_t id = ReadInt32();
    std::string name = ReadString();
    // Library ids have a table of their own, so a library and an object may carry the same number.
    if (!_libraries.emplace(id, std::move(name)).second) Fail(at, "library " + std::to_string(id) + " is defined twice");
  }

  const std::string& LibraryName(std::size_t at, std::int32_t id) const {
    auto found = _libraries.find(id);
    if (found == _libraries.end()) Fail(at, "unknown library " + std::to_string(id));
    return found->second;
  }

  // Accepts just the types that ReadPrimitive can decode, so an unsupported type in a layout fails
  // at its code and not later at a value.
  PrimitiveType ReadPrimitiveType() {
    const std::size_t at = _pos;
    const std::uint8_t code = ReadByte();
    switch (static_cast<PrimitiveType>(code)) {
      case PrimitiveType::Boolean:
      case PrimitiveType::Byte:
      case PrimitiveType::Double:
      case PrimitiveType::Int16:
      case PrimitiveType::Int32:
      case PrimitiveType::Int64:
      case PrimitiveType::SByte:
      case PrimitiveType::Single:
      case PrimitiveType::TimeSpan:
      case PrimitiveType::DateTime:
      case PrimitiveType::UInt16:
      case PrimitiveType::UInt32:
      case PrimitiveType::UInt64:
        return static_cast<PrimitiveType>(code);
      default:
        Fail(at, "unsupported primitive type " + std::to_string(code));
    }
  }

  Value ReadPrimitive(PrimitiveType type) {
    switch (type) {
      // Any byte other than zero counts as true.
      case PrimitiveType::Boolean: return ReadByte() != 0;
      case PrimitiveType::Byte: return ReadRaw<std::uint8_t>();
      case PrimitiveType::SByte: return ReadRaw<std::int8_t>();
      case PrimitiveType::Int16: return ReadRaw<std::int16_t>();
      case PrimitiveType::UInt16: return ReadRaw<std::uint16_t>();
      case PrimitiveType::Int32: return ReadRaw<std::int32_t>();
      case PrimitiveType::UInt32: return ReadRaw<std::uint32_t>();
      case PrimitiveType::Int64:
      case PrimitiveType::TimeSpan:
      // Time spans and dates are kept as their raw 64 bits. For a member, the declared type stored
      // beside the value tells them from plain integers.
      case PrimitiveType::DateTime: return ReadRaw<std::int64_t>();
      case PrimitiveType::UInt64: return ReadRaw<std::uint64_t>();
      case PrimitiveType::Single: return ReadRaw<float>();
      case PrimitiveType::Double: return ReadRaw<double>();
      default: Fail(_pos, "unsupported primitive type " + std::to_string(static_cast<int>(type)));
    }
  }

  // The additional type information that follows a binary type code.
  MemberType ReadTypeInfo(BinaryType kind, std::size_t at) {
    MemberType type;
    type.kind = kind;
    switch (kind) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        type.primitive = ReadPrimitiveType();
        break;
      case BinaryType::SystemClass:
        type.className = ReadString();
        break;
      case BinaryType::Class:
        type.className = ReadString();
        type.library = LibraryName(at, ReadInt32());
        break;
      case BinaryType::String:
      case BinaryType::Object:
      case BinaryType::ObjectArray:
      case BinaryType::StringArray:
        break;
    }
    return type;
  }

  BinaryType ReadBinaryType() {
    const std::size_t at = _pos;
    const std::uint8_t code = ReadByte();
    if (code > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) Fail(at, "unknown member type " + std::to_string(code));
    return static_cast<BinaryType>(code);
  }

  // Claims the object for an id. If a reference came first, its placeholder is filled in place, so
  // pointers already handed out stay correct: after a reference to 7, the record that defines 7
  // completes that same object. An object that is no longer Pending has been defined before, and a
  // second definition fails.
  Object* Define(std::int32_t id, std::size_t at) {
    if (_objects.size() >= _limits.maxObjects) Fail(at, "more than " + std::to_string(_limits.maxObjects) + " objects");
    auto [it, inserted] = _objects.try_emplace(id, nullptr);
    if (inserted) {
      it->second = _graph.NewPending(id);
    } else if (it->second->kind != ObjectKind::Pending) {
      Fail(at, "object " + std::to_string(id) + " is defined twice");
    }
    it->second->offset = at;
    return it->second;
  }

  // Returns the object for an id whether or not it has been defined yet. An unknown id gets a
  // placeholder, which counts toward the object limit, so a file cannot create unlimited objects
  // through references alone.
  Object* Reference(std::int32_t id, std::size_t at) {
    auto [it, inserted] = _objects.try_emplace(id, nullptr);
    if (inserted) {
      if (_objects.size() > _limits.maxObjects) Fail(at, "more than " + std::to_string(_limits.maxObjects) + " objects");
      it->second = _graph.NewPending(id);
    }
    return it->second;
  }

  // Caps the elements of all arrays together. The limit per array is not enough, because a short
  // run-of-nulls record can stand for a great many elements. With the default limits, four arrays
  // of 1 << 20 elements pass and one further element fails.
  void CountElements(std::size_t at, std::size_t count) {
    _totalElements += count;
    if (_totalElements > _limits.maxTotalElements) {
      Fail(at, "more than " + std::to_string(_limits.maxTotalElements) + " array elements in the file");
    }
  }

  // A record that stands for a value: an object definition, a reference, a null or a boxed primitive.
  Value ReadValue(int depth) {
    for (;;) {
      const std::size_t at = _pos;
      const RecordType type = ReadRecordType();
      // A library record may stand right before the value that needs it; it is stored and the loop
      // goes on to the value itself.
      if (type == RecordType::BinaryLibrary) {
        ReadLibrary(at);
        continue;
      }
      switch (type) {
        case RecordType::ObjectNull: return std::monostate{};
        case RecordType::MemberReference: return Reference(ReadInt32(), at);
        case RecordType::MemberPrimitiveTyped: return ReadPrimitive(ReadPrimitiveType());
        // A run stands for several values, and a member has room for one. ReadElements handles
        // runs itself before it calls this method.
        case RecordType::ObjectNullMultiple:
        case RecordType::ObjectNullMultiple256: Fail(at, "a run of nulls outside an array");
        case RecordType::MessageEnd: Fail(at, "message end inside an object");
        case RecordType::SerializedStreamHeader: Fail(at, "a second serialization header");
        default: return ReadObjectRecord(type, at, depth + 1);
      }
    }
  }

  Value ReadObjectRecord(RecordType type, std::size_t at, int depth) {
    // Reading nested objects recurses, so this limit also bounds the call stack. References do not
    // add depth, since they are not followed here.
    if (depth > _limits.maxDepth) Fail(at, "objects nested deeper than " + std::to_string(_limits.maxDepth));
    switch (type) {
      case RecordType::BinaryObjectString: {
        Object* object = Define(ReadInt32(), at);
        object->text = ReadString();
        object->kind = ObjectKind::String;
        return object;
      }
      case RecordType::ClassWithId: {
        const std::int32_t id = ReadInt32();
        const std::int32_t metadataId = ReadInt32();
        // The metadata id is the id of an earlier object whose record spelled out the class
        // layout.
        auto found = _metadata.find(metadataId);
        if (found == _metadata.end()) Fail(at, "class layout " + std::to_string(metadataId) + " is not defined before its use");
        Object* object = Define(id, at);
        // The layout is passed by reference while nested records may add to _metadata. That holds
        // because an unordered_map keeps its elements in place when it grows.
        ReadMembers(object, found->second, depth);
        return object;
      }
      case RecordType::SystemClassWithMembers:
      case RecordType::ClassWithMembers:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes: {
        const std::int32_t id = ReadInt32();
        ClassMetadata metadata;
        metadata.name = ReadString();
        const std::int32_t count = ReadCount("member count", _limits.maxMembers);
        for (std::int32_t i = 0; i < count; ++i) metadata.names.push_back(ReadString());
        metadata.typed = type == RecordType::SystemClassWithMembersAndTypes || type == RecordType::ClassWithMembersAndTypes;
        if (metadata.typed) {
          // The file lists the type codes of all members first and their extra information
          // afterwards, so this takes two passes. For an Int32 and a string member the order is
          // both codes, then the primitive type of the first; the string has nothing to add.
          std::vector<BinaryType> kinds;
          for (std::int32_t i = 0; i < count; ++i) kinds.push_back(ReadBinaryType());
          for (BinaryType kind : kinds) metadata.types.push_back(ReadTypeInfo(kind, at));
        } else {
          // Without declared types each member is read as a full record, since AnyObject sends
          // ReadMembers to ReadValue.
          metadata.types.assign(count, MemberType::AnyObject());
        }
        // The library id follows the member types, so it can only be read once they have been
        // consumed. System classes carry none.
        if (type == RecordType::ClassWithMembers || type == RecordType::ClassWithMembersAndTypes) {
          metadata.library = LibraryName(at, ReadInt32());
        }
        Object* object = Define(id, at);
        // The layout is registered before the members are read, because an object nested in them
        // may already refer to it by this id.
        auto [slot, inserted] = _metadata.try_emplace(id, std::move(metadata));
        if (!inserted) Fail(at, "class layout " + std::to_string(id) + " is defined twice");
        ReadMembers(object, slot->second, depth);
        return object;
      }
      case RecordType::BinaryArray: {
        const std::int32_t id = ReadInt32();
        const std::uint8_t arrayType = ReadByte();
        if (arrayType != static_cast<std::uint8_t>(BinaryArrayType::Single)) {
          Fail(at, "unsupported array shape " + std::to_string(arrayType));
        }
        const std::int32_t rank = ReadInt32();
        if (rank != 1) Fail(at, "unsupported array rank " + std::to_string(rank));
        const std::int32_t length = ReadCount("array length", _limits.maxArrayLength);
        const BinaryType kind = ReadBinaryType();
        MemberType elementType = ReadTypeInfo(kind, at);
        Object* object = Define(id, at);
        // The kind is set before the elements are read, so a nested record that reuses this id is
        // caught by Define as a second definition.
        object->kind = ObjectKind::Array;
        object->elementType = std::move(elementType);
        ReadElements(object, length, at, depth);
        return object;
      }
      case RecordType::ArraySinglePrimitive:
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString: {
        const std::int32_t id = ReadInt32();
        const std::int32_t length = ReadCount("array length", _limits.maxArrayLength);
        // Only the primitive form has a type code after the length; for the other two the record
        // type already settles the element type, and nothing more is read.
        MemberType elementType = type == RecordType::ArraySingleString ? MemberType::String()
                                 : type == RecordType::ArraySingleObject
                                     ? MemberType::AnyObject()
                                     : MemberType::Primitive(ReadPrimitiveType());
        Object* object = Define(id, at);
        object->kind = ObjectKind::Array;
        object->elementType = std::move(elementType);
        ReadElements(object, length, at, depth);
        return object;
      }
      // Nulls, references and typed primitives are rejected here when they stand at the top level;
      // inside an object ReadValue handles them first.
      default:
        Fail(at, "record type " + std::to_string(static_cast<int>(type)) + " cannot stand here");
    }
  }

  void ReadMembers(Object* object, const ClassMetadata& metadata, int depth) {
    // Setting the kind first ends the Pending state, so a reference back to this object from its
    // own members finds it as a class, and CheckAcyclic later reports the cycle.
    object->kind = ObjectKind::Class;
    object->className = metadata.name;
    object->library = metadata.library;
    object->members.reserve(metadata.names.size());
    for (std::size_t i = 0; i < metadata.names.size(); ++i) {
      const MemberType& type = metadata.types[i];
      // A member declared as primitive is stored as bare bytes with no record type in front; any
      // other member starts with a record of its own.
      Value value = type.kind == BinaryType::Primitive ? ReadPrimitive(type.primitive) : ReadValue(depth);
      object->members.push_back(Member{metadata.names[i], type, std::move(value)});
    }
  }

  void ReadElements(Object* object, std::int32_t length, std::size_t at, int depth) {
    // The full length is charged before the elements are read, so an oversized array fails early.
    CountElements(at, static_cast<std::size_t>(length));
    // Never trust the declared length for the allocation: each element takes at least a byte.
    object->elements.reserve(std::min<std::size_t>(static_cast<std::size_t>(length), _bytes.size() - _pos));
    const bool primitive = object->elementType.kind == BinaryType::Primitive;
    std::int32_t index = 0;
    while (index < length) {
      if (primitive) {
        object->elements.push_back(ReadPrimitive(object->elementType.primitive));
        ++index;
        continue;
      }
      const std::size_t elementAt = _pos;
      Need(1);
      // The code is only peeked at, because ReadValue has to read the record type itself when this
      // is not a run of nulls.
      const auto code = static_cast<RecordType>(_bytes[_pos]);
      if (code == RecordType::ObjectNullMultiple256 || code == RecordType::ObjectNullMultiple) {
        ++_pos;
        const std::int32_t run = code == RecordType::ObjectNullMultiple256 ? ReadByte() : ReadInt32();
        // Comparing with the slots left avoids an overflow in index + run. With length 5 and index
        // 2, a run of 3 fits and a run of 4 fails. Zero is refused as well as negative runs.
        if (run <= 0 || run > length - index) Fail(elementAt, "a run of nulls overruns its array");
        object->elements.insert(object->elements.end(), static_cast<std::size_t>(run), Value{});
        index += run;
        continue;
      }
      object->elements.push_back(ReadValue(depth));
      ++index;
    }
  }

  // Object references must form no cycle: the classes these files hold are trees whose only
  // sharing is of strings and empty arrays.
  void CheckAcyclic() const {
    enum class Mark : std::uint8_t { Unseen, Open, Done };
    std::unordered_map<const Object*, Mark> marks;
    marks.reserve(_objects.size());
    struct Frame {
      const Object* object;
      std::size_t next;
    };
    auto children = [](const Object* object) -> const std::vector<Value>* {
      return object->kind == ObjectKind::Array ? &object->elements : nullptr;
    };
    auto child = [&](const Object* object, std::size_t i) -> const Object* {
      // Called only with an index below size, which is zero for strings, so the object is a class
      // or an array here and children does not return null.
      const Value& value = object->kind == ObjectKind::Class ? object->members[i].value : (*children(object))[i];
      const Object* const* target = std::get_if<Object*>(&value);
      return target == nullptr ? nullptr : *target;
    };
    auto size = [](const Object* object) -> std::size_t {
      if (object->kind == ObjectKind::Class) return object->members.size();
      if (object->kind == ObjectKind::Array) return object->elements.size();
      return 0;
    };
    // The walk starts from every object, not just the root, so a cycle the root cannot reach is
    // found too.
    for (const auto& [id, start] : _objects) {
      // A first lookup creates the entry with the value zero, which is Unseen.
      if (marks[start] != Mark::Unseen) continue;
      std::vector<Frame> stack{{start, 0}};
      marks[start] = Mark::Open;
      while (!stack.empty()) {
        Frame& frame = stack.back();
        if (frame.next == size(frame.object)) {
          marks[frame.object] = Mark::Done;
          stack.pop_back();
          continue;
        }
        // next advances before a child is pushed, so the walk resumes at the following child.
        // frame must not be used after push_back, which may move the stack.
        const Object* next = child(frame.object, frame.next++);
        if (next == nullptr) continue;
        Mark& mark = marks[next];
        if (mark == Mark::Open) Fail(next->offset, "cyclic reference to object " + std::to_string(next->id));
        if (mark == Mark::Unseen) {
          mark = Mark::Open;
          stack.push_back({next, 0});
        }
      }
    }
  }

  std::string_view _bytes;
  const ReadLimits& _limits;
  // Next unread byte; never beyond the end of _bytes.
  std::size_t _pos = 0;
  std::size_t _totalElements = 0;
  ObjectGraph _graph;
  // Holds placeholders as well as defined objects; the pointers come from _graph.
  std::unordered_map<std::int32_t, Object*> _objects;
  std::unordered_map<std::int32_t, std::string> _libraries;
  // Keyed by the id of the object whose record introduced the layout.
  std::unordered_map<std::int32_t, ClassMetadata> _metadata;
};

}  // namespace

// Each call gets a Parser of its own, so calls share nothing but the limits.
ObjectGraph NrbfReader::Read(std::string_view bytes) const { return Parser(bytes, _limits).Parse(); }

}  // namespace Vantor::Common::Profiles::Serialization
