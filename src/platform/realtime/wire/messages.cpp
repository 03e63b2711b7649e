/*
 * Turns requests and notices into bytes and back. `Writer` and `Reader` both walk a message
 * through `WithFields`, down to scalars, texts and lists, so a new message of up to four fields
 * needs no code here. Reading also checks lengths and values, and yields a message only if the
 * bytes were used up without a fault.
 */
#include "platform/realtime/wire/messages.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <utility>

namespace platform::wire {
namespace {

static_assert(std::endian::native == std::endian::little, "Numbers travel as they lie in a little-endian memory");

template <class T, class... Candidates>
concept OneOf = (std::same_as<std::remove_const_t<T>, Candidates> || ...);

// Claims to convert to any type, so that a `requires` test can ask how many initialisers a record
// accepts. It is used only unevaluated, hence no definition.
struct AnyField {
    template <class T>
    operator T() const;
};

/// Hands every field of a record to `use`, in the order of declaration. Writing and reading share it, so they agree.
template <class Record, class Use>
void WithFields(Record& r, Use use) {
    using Plain = std::remove_const_t<Record>;
    [[maybe_unused]] constexpr AnyField any;
    if constexpr (OneOf<Record, engine::Vec2>) {
        use(r.x, r.y);
    } else if constexpr (OneOf<Record, engine::Vec3>) {
        use(r.x, r.y, r.z);
    } else if constexpr (OneOf<Record, engine::Quat>) {
        use(r.x, r.y, r.z, r.w);
    } else if constexpr (OneOf<Record, Payload>) {
        use(r.values);
    } else if constexpr (OneOf<Record, RoomInfo, Room>) {
        // Six fields are more than the counting below handles, and a binding cannot span the
        // members of `Room` and its base, so both are spelled out.
        use(r.name, r.playerCount, r.maxPlayers, r.isOpen, r.isRemoved, r.properties);
        if constexpr (OneOf<Record, Room>) use(r.players, r.master, r.scene);
    } else if constexpr (requires { Plain{any, any, any, any}; }) {
        auto& [a, b, c, d] = r;
        use(a, b, c, d);
    } else if constexpr (requires { Plain{any, any, any}; }) {
        auto& [a, b, c] = r;
        use(a, b, c);
    } else if constexpr (requires { Plain{any, any}; }) {
        auto& [a, b] = r;
        use(a, b);
    } else if constexpr (!std::is_empty_v<Plain>) {
        auto& [a] = r;
        use(a);
    }
}

// Each enum that is read needs such a check. The limits name the last enumerator, so one appended
// after it is rejected until the limit moves too.
bool IsKnown(LobbyKind kind) { return kind <= LobbyKind::Filtered; }
bool IsKnown(Receivers receivers) { return receivers <= Receivers::All; }
bool IsKnown(Caching caching) { return caching == Caching::DoNotCache || caching == Caching::AddToRoomCache; }
bool IsKnown(Refusal refusal) { return refusal <= Refusal::TooManyRoomsFromAddress; }

class Writer {
public:
    Writer() { bytes.reserve(128); }

    template <class T>
    void Write(const T& value) {
        if constexpr (std::is_scalar_v<T>) {
            const auto* first = reinterpret_cast<const std::uint8_t*>(&value);
            bytes.insert(bytes.end(), first, first + sizeof value);
        } else if constexpr (std::ranges::range<T>) {
            // Texts, lists and property maps share this form: a two-byte count, then the items. A
            // map's item is a pair, written as key and then value.
            Write(static_cast<std::uint16_t>(value.size()));
            for (const auto& item : value) Write(item);
        } else {
            WithFields(value, [&](const auto&... fields) { (Write(fields), ...); });
        }
    }

    template <class... Kinds>
    void Write(const std::variant<Kinds...>& value) {
        // The position in the variant leads. `Rename` is at 2 in `Request`, so renaming to "Al"
        // travels as 2, then the length as 2 and 0, then the two letters: five bytes.
        Write(static_cast<std::uint8_t>(value.index()));
        std::visit([&](const auto& held) { Write(held); }, value);
    }

    Bytes bytes;
};

/// After the first fault it reads only zeros, so nobody has to look before the end.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : _rest(bytes) {}

    // Bytes left over count as a fault too, so a message with a tail is refused.
    bool ReadAllWell() const { return !_failed && _rest.empty(); }

    template <class T>
    void Read(T& value) {
        if constexpr (std::is_scalar_v<T>) {
            Take(&value, sizeof value);
            if constexpr (std::is_enum_v<T>) Require(IsKnown(value));
            if constexpr (std::same_as<T, double>) Require(std::isfinite(value));
        } else {
            WithFields(value, [&](auto&... fields) { (Read(fields), ...); });
        }
    }

    // A bool gets its own overload because copying a byte other than 0 or 1 into one would be
    // undefined behaviour.
    void Read(bool& value) {
        const auto byte = Next<std::uint8_t>();
        Require(byte <= 1);
        value = byte != 0;
    }

    void Read(std::string& text) {
        text.resize(NextLength(kMaxTextBytes));
        Take(text.data(), text.size());
    }

    template <class T>
    void Read(std::vector<T>& list) {
        list.resize(NextLength(kMaxListLength));
        for (T& item : list) Read(item);
    }

    void Read(RoomProperties& properties) {
        // The key is read before its value, since the argument is evaluated before the call. If a
        // key comes twice, the later value replaces the earlier one.
        for (std::size_t left = NextLength(kMaxProperties); left > 0; --left) Read(properties[Next<std::string>()]);
    }

    template <class... Kinds>
    void Read(std::variant<Kinds...>& value) {
        const auto kind = Next<std::uint8_t>();
        std::uint8_t index = 0;
        // The fold counts up through the alternatives and stops at the one whose position equals
        // `kind`, which it creates and reads in place. If none matches, the fold is false and the
        // read fails.
        Require(((index++ == kind && (Read(value.template emplace<Kinds>()), true)) || ...));
    }

private:
    void Require(bool holds) { _failed = _failed || !holds; }

    void Take(void* target, std::size_t size) {
        Require(size <= _rest.size());
        // The target keeps what it held, which is why `Next` starts from a zeroed value. A size of
        // zero also leaves early, as an empty span may hold a null pointer.
        if (_failed || size == 0) return;
        std::memcpy(target, _rest.data(), size);
        _rest = _rest.subspan(size);
    }

    template <class T>
    T Next() {
        T value{};
        Read(value);
        return value;
    }

    std::size_t NextLength(std::size_t limit) {
        const auto length = Next<std::uint16_t>();
        Require(length <= limit);
        // The limit is checked before the caller resizes anything, and a fault gives zero, so a
        // bad count neither allocates nor loops.
        return _failed ? 0 : length;
    }

    std::span<const std::uint8_t> _rest;
    bool _failed = false;
};

template <class Message>
Bytes Encode(const Message& message) {
    Writer writer;
    writer.Write(message);
    return std::move(writer.bytes);
}

template <class Message>
std::optional<Message> Decode(std::span<const std::uint8_t> bytes) {
    Reader reader(bytes);
    Message message;
    reader.Read(message);
    return reader.ReadAllWell() ? std::optional(std::move(message)) : std::nullopt;
}

}  // namespace

Bytes EncodeRequest(const Request& request) { return Encode(request); }
Bytes EncodeNotice(const Notice& notice) { return Encode(notice); }

std::optional<Request> DecodeRequest(std::span<const std::uint8_t> bytes) {
    // The size is checked before any parsing; 4096 bytes still pass. Notices have no such limit.
    return bytes.size() <= kMaxRequestBytes ? Decode<Request>(bytes) : std::nullopt;
}

std::optional<Notice> DecodeNotice(std::span<const std::uint8_t> bytes) { return Decode<Notice>(bytes); }

}  // namespace platform::wire
