/*
 * Checks the reading and writing of NRBF streams in three ways: sample streams must decode to
 * known values, objects must survive being written and read back, and hand-built or damaged
 * streams must be read or refused as the format demands. The plain structs hold the data, while
 * the type tables tie their members to stored names; FromNrbf and ToNrbf go between bytes and
 * objects by way of these tables. A table's place in the file can matter, as it does in `Moved`.
 * Streams made with Writing need their header first, then records, then End.
 */
#include "engine/serial/nrbf.h"

#include <gmock/gmock.h>

#include "engine/serial/nrbf_format.h"

#include "engine/content/files.h"
#include "engine/core/random.h"
#include "engine/core/type_table.h"
#include "support/application_test.h"

/// The classes of the streams in samples/, which another implementation of the format wrote.
namespace Samples {

using namespace Engine;
using testing::ElementsAre;

enum class Grade { Low, Mid, High = 5 };
struct Span {
    int From = 0;
    float To = 0;
};
struct Scalars {
    bool Flag;
    std::uint8_t Small;
    int Count;
    std::int64_t Big;
    float Ratio;
    double Exact;
    std::string Text, Empty;
    // Absent text, unlike `Empty`, which is present but has no characters. The optional keeps the
    // two apart, so that each can be written back as it was read.
    std::optional<std::string> Missing;
    Grade Level;
    std::optional<int> Some, None;
    Span Range;
    DateTime When;
    int Score;
};
struct Token {
    // Makes the hierarchy polymorphic, which the dynamic_cast to `Named` in the graph test depends
    // on.
    virtual ~Token() = default;
    int kind = 0;
    Grade grade{};
};
struct Named : Token {
    std::string Name;
};
using Tokens = std::vector<std::shared_ptr<Token>>;
// Deriving from the vector makes one object both a list and a record, so `Average` has to survive
// beside the elements.
struct Roster : Tokens {
    float Average = 0;
};
struct Graph {
    struct Inner {
        // Points back at the graph that holds this object, so the two keep each other alive until
        // one of the pointers is reset.
        std::shared_ptr<Graph> Owner;
    };
    Roster Squad;
    Tokens Spare;
    std::shared_ptr<Inner> Child;
};
struct NamedStage {
    std::shared_ptr<Named> Best;
    std::vector<std::shared_ptr<Named>> All;
};
struct Arrays {
    std::vector<int> Numbers;
    std::vector<std::optional<std::string>> Words;
    std::vector<std::optional<std::vector<int>>> Jagged;
    // The type is qualified because the member takes the same name, which would otherwise change
    // what `Grid` means inside the struct.
    Engine::Grid<std::shared_ptr<Token>> Grid;
    Tokens Sparse;
    std::vector<std::string> Log;
    std::optional<std::vector<int>> NoList;
    std::vector<Grade> Grades;
    std::shared_ptr<NamedStage> Final;
};
/// A later version of `Scalars` that kept one member and gained two.
struct LaterScalars {
    // Runs by way of BeforeRestore, ahead of the stored members: the stream then overwrites
    // `Count`, while `Volume` keeps 11 because the stream has no such member.
    void SetLoadingDefaults() { Volume = Count = 11; }
    int Count = 1, Volume = 1, Plain = 1;
};

constexpr auto kLibrary = "Samples";
ENGINE_ENUM(Grade).StoredAs("Samples.Grade", kLibrary);
ENGINE_TYPE(Span)
    .StoredAs("Samples.Span", kLibrary)
    .ValueType()
    .Field("From", &Span::From)
    .Field("To", &Span::To);
// Names, order and access flags must all agree with the sample stream, since the test for this
// type compares the written bytes with it.
ENGINE_TYPE(Scalars)
    .StoredAs("Samples.Scalars", kLibrary)
    .Field("Flag", &Scalars::Flag)
    .Field("Small", &Scalars::Small)
    .Field("Count", &Scalars::Count)
    .Field("Big", &Scalars::Big)
    .Field("Ratio", &Scalars::Ratio)
    .Field("Exact", &Scalars::Exact)
    .Field("Text", &Scalars::Text)
    .Field("Empty", &Scalars::Empty)
    .Field("Missing", &Scalars::Missing)
    .Field("Level", &Scalars::Level)
    .Field("Some", &Scalars::Some)
    .Field("None", &Scalars::None)
    .Field("Range", &Scalars::Range)
    .Field("When", &Scalars::When)
    .Field("Score", &Scalars::Score, kProperty);
ENGINE_TYPE(Token)
    .StoredAs("Samples.Token", kLibrary)
    .Field("_kind", &Token::kind, kPrivate)
    .Field("_grade", &Token::grade, kProtected);
ENGINE_TYPE(Named, Token).StoredAs("Samples.Named", kLibrary).Field("Name", &Named::Name);
ENGINE_TYPE(Roster, Tokens).StoredAs("Samples.Roster", kLibrary).Field("Average", &Roster::Average);
ENGINE_TYPE(Graph::Inner)
    .StoredAs("Samples.Graph+Inner", kLibrary)
    .Field("Owner", &Graph::Inner::Owner);
ENGINE_TYPE(Graph)
    .StoredAs("Samples.Graph", kLibrary)
    .Field("Squad", &Graph::Squad)
    .Field("Spare", &Graph::Spare)
    .Field("Child", &Graph::Child);
// The stored name is that of a generic class with one type argument, `Samples.Named`. A plain
// struct stands for that single instance, so another argument would need a struct and a table of
// its own.
ENGINE_TYPE(NamedStage)
    .StoredAs("Samples.Stage`1[[Samples.Named]]", kLibrary)
    .Field("Best", &NamedStage::Best)
    .Field("All", &NamedStage::All, kArray);
// A vector can stand for an array or for a list, which are stored differently. kArray marks the
// arrays; `Log` and `NoList` go without it and are lists.
ENGINE_TYPE(Arrays)
    .StoredAs("Samples.Arrays", kLibrary)
    .Field("Numbers", &Arrays::Numbers, kArray)
    .Field("Words", &Arrays::Words, kArray)
    .Field("Jagged", &Arrays::Jagged, kArray)
    .Field("Grid", &Arrays::Grid)
    .Field("Sparse", &Arrays::Sparse, kArray)
    .Field("Log", &Arrays::Log)
    .Field("NoList", &Arrays::NoList)
    .Field("Grades", &Arrays::Grades, kArray)
    .Field("Final", &Arrays::Final);
ENGINE_TYPE(LaterScalars)
    .StoredAs("Samples.Scalars")
    .BeforeRestore(&LaterScalars::SetLoadingDefaults)
    .Field("Count", &LaterScalars::Count)
    .Field("Volume", &LaterScalars::Volume)
    .Field("Plain", &LaterScalars::Plain);

/// Three levels, each hiding something from the next.
struct Base {
    int P = 0, R = 0, Q = 0;
};
struct Mid : Base {
    int M = 0;
};
struct Leaf : Mid {
    int L = 0;
};
/// Described before the class that it is nested in, as tables in separate files may be.
struct Outer {
    struct Inner {
        int Depth = 0;
    };
    Inner inner;
};
/// What `Scalars` became: another name, and its count under another.
struct Renamed {
    int Tally = 0;
};
struct Book {
    std::vector<std::string> Lines;
};

ENGINE_TYPE(Base)
    .StoredAs("Samples.Base", kLibrary)
    .Field("P", &Base::P, kProtected)
    .Field("R", &Base::R)
    .Field("Q", &Base::Q, kPrivate);
ENGINE_TYPE(Mid, Base).StoredAs("Samples.Mid", kLibrary).Field("M", &Mid::M, kPrivate);
ENGINE_TYPE(Leaf, Mid).StoredAs("Samples.Leaf", kLibrary).Field("L", &Leaf::L);
// With no StoredAs, the stored name is derived from the C++ one, with a dot after the namespace
// and a plus after the enclosing class. The table of `Outer` comes later, so this name has to come
// out right before `Outer` is known to be a class.
ENGINE_TYPE(Outer::Inner).Field("Depth", &Outer::Inner::Depth);
ENGINE_TYPE(Outer).Field("inner", &Outer::inner);
// Three types here answer to "Samples.Scalars", and the type passed to FromNrbf settles which one
// is built. FormerlyNamed belongs to the field just before it, so a stored `Count` lands in
// `Tally`.
ENGINE_TYPE(Renamed)
    .StoredAs("Samples.Tally")
    .FormerlyStoredAs("Samples.Scalars")
    .Field("Tally", &Renamed::Tally)
    .FormerlyNamed("Count");
ENGINE_TYPE(Book).StoredAs("Samples.Book", kLibrary).Field("Lines", &Book::Lines, kArray);

/// A namespace that came after the saves, which name its classes as though it were not there.
namespace Moved {
struct Ledger {
    struct Entry {
        int Amount = 0;
    };
    Entry Last;
};
struct Pinned {
    int Kept = 0;
};
ENGINE_TYPE(Ledger).Field("Last", &Ledger::Last);
// The comma expression turns a call into an initialiser, so that it runs in file order between the
// tables of `Ledger` and `Ledger::Entry`. Moving it would lose one of the two cases under test.
[[maybe_unused]] const bool kStoredWithout = (StoreWithoutNamespace("Samples::Moved"), true);
ENGINE_TYPE(Ledger::Entry).Field("Amount", &Ledger::Entry::Amount);
ENGINE_TYPE(Pinned).StoredAs("Samples.Pinned").Field("Kept", &Pinned::Kept);
}  // namespace Moved

using Bytes = std::vector<std::uint8_t>;

/// A stream written by hand, record by record.
class Writing {
public:
    // Appends the value's bytes as they lie in memory, so the type of the argument sets the width
    // of the field. Calls name the type because a bare 1 would take four bytes where the format
    // may want one. The format is little-endian, so this relies on a little-endian machine.
    template <class T>
    Writing& Put(T value) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&value);
        _bytes.insert(_bytes.end(), bytes, bytes + sizeof(T));
        return *this;
    }
    Writing& Text(std::string_view text) {
        // The length goes first, seven bits to a byte and lowest bits first, with the high bit set
        // while more follow. For 1,100,000 characters that gives E0 91 43. An empty text still
        // writes one zero byte, because the test for the end comes after the write.
        for (std::size_t length = text.size();; length >>= 7) {
            Put(static_cast<std::uint8_t>(length > 0x7F ? (length & 0x7F) | 0x80 : length));
            if (length <= 0x7F) break;
        }
        _bytes.insert(_bytes.end(), text.begin(), text.end());
        return *this;
    }
    // Names object 1 as the root and declares the library under id 2. The root record of a
    // hand-written stream must therefore carry id 1, and a record that refers to the library must
    // say 2.
    Writing& Header() {
        return Put<std::uint8_t>(0)
            .Put<std::int32_t>(1)
            .Put<std::int32_t>(-1)
            .Put<std::int32_t>(1)
            .Put<std::int32_t>(0)
            .Put<std::uint8_t>(12)
            .Put<std::int32_t>(2)
            .Text(kLibrary);
    }
    // Adds the closing record and moves the bytes out, so a Writing is finished after this call.
    Bytes End() {
        Put<std::uint8_t>(11);
        return std::move(_bytes);
    }

private:
    Bytes _bytes;
};

// Joins the names with spaces in the order in which MembersOf lists them. The const_cast is there
// only because MembersOf takes an untyped mutable pointer; nothing is written through it here.
std::string MemberNames(const auto& object) {
    std::string names;
    for (const Nrbf::Member& member :
         Nrbf::MembersOf({const_cast<void*>(static_cast<const void*>(&object)),
                          &TypeOf<std::remove_cvref_t<decltype(object)>>()}))
        names += (names.empty() ? "" : " ") + member.name;
    return names;
}

Bytes Sample(const std::string& name) {
    return ReadBinaryFile(Testing::TestFile("engine/serial/samples/" + name + ".bin"));
}

/// Further on the streams differ in what carries no meaning: the spare room in lists, and whether
/// equal texts are shared.
void ExpectSameOpening(const Bytes& ours, const Bytes& theirs, std::size_t length) {
    // A failed ASSERT leaves only this helper, not the calling test, and keeps the range below
    // inside `ours`. The caller must pick a length that `theirs` reaches as well.
    ASSERT_GE(ours.size(), length);
    EXPECT_EQ(std::string(ours.begin(), ours.begin() + length),
              std::string(theirs.begin(), theirs.begin() + length));
}

TEST(NrbfTest, ScalarsAreReadAndWrittenByteForByte) {
    Bytes padded = Sample("scalars");
    // Adds zeros behind the closing record, which the reader has to ignore. The sample must stay
    // shorter than 1024 bytes, or this would cut it off instead.
    padded.resize(1024);
    const auto read = FromNrbf<Scalars>(padded);
    // This is 2^53 + 1, the first whole number that a double cannot hold, so a detour through
    // floating point would show.
    EXPECT_EQ(read->Big, 9007199254740993);
    EXPECT_EQ(read->Ratio, 0.1f);
    EXPECT_EQ(read->Text, "Åke ∞");
    EXPECT_EQ(read->Level, Grade::High);
    EXPECT_EQ(read->Some, 3);
    EXPECT_EQ(read->Range.To, 4.5f);
    EXPECT_EQ(read->When, DateTime::FromParts({2001, 1, 2, 3, 4, 5}));
    EXPECT_EQ(read->Score, 42);
    EXPECT_EQ(ToNrbf(*read), Sample("scalars"));
}

TEST(NrbfTest, AGraphKeepsItsClassesSharingAndCycle) {
    Bytes bytes = Sample("graph");
    // The first trip reads the sample and the second reads what ToNrbf made of it, so both
    // directions face the same expectations.
    for (int trip = 0; trip < 2; ++trip) {
        const auto graph = FromNrbf<Graph>(bytes);
        ASSERT_EQ(graph->Squad.size(), 3u);
        EXPECT_EQ(graph->Squad.Average, 61.5f);
        EXPECT_EQ(dynamic_cast<Named&>(*graph->Squad[0]).Name, "Ada");
        EXPECT_EQ(graph->Squad[0]->grade, Grade::Mid);
        EXPECT_EQ(graph->Squad[1], nullptr);
        EXPECT_EQ(graph->Squad[2]->kind, 2);
        // Compares pointers, not contents: the token must be one shared object in both lists.
        EXPECT_THAT(graph->Spare, ElementsAre(graph->Squad[0]));
        EXPECT_EQ(graph->Child->Owner, graph);
        bytes = ToNrbf(*graph);
        // Breaks the cycle of shared pointers between the graph and its child, which would
        // otherwise never be freed. It has to follow ToNrbf, which still needs the child.
        graph->Child.reset();
    }
    ExpectSameOpening(bytes, Sample("graph"), 686);
    // The octal escapes are length bytes: \13 is 11, for "Token+_kind", and \14 is 12, for
    // "Token+_grade". The protected `_grade` is listed twice, once plainly as inherited and once
    // under its class; the private `_kind` appears only under its class.
    EXPECT_THAT(std::string(bytes.begin(), bytes.end()),
                testing::HasSubstr("\4Name\6_grade\13Token+_kind\14Token+_grade"));
}

TEST(NrbfTest, ArraysOfEveryShape) {
    Bytes bytes = Sample("arrays");
    for (int trip = 0; trip < 2; ++trip) {
        const auto arrays = FromNrbf<Arrays>(bytes);
        EXPECT_THAT(arrays->Numbers, ElementsAre(1, 2, 3));
        EXPECT_THAT(arrays->Words, ElementsAre("a", std::nullopt, "a"));
        EXPECT_THAT(arrays->Jagged, ElementsAre(std::vector{1}, std::nullopt, std::vector{2, 3}));
        EXPECT_EQ(arrays->Final->Best->Name, "Bo");
        // The grid cell, the last sparse element and `Best` must be the same object, not equal
        // copies.
        EXPECT_EQ(arrays->Grid.At(1, 2), arrays->Final->Best);
        EXPECT_EQ(arrays->Sparse.at(299), arrays->Final->Best);
        EXPECT_THAT(arrays->Log, ElementsAre("first", "second"));
        EXPECT_EQ(arrays->NoList, std::nullopt);
        EXPECT_THAT(arrays->Grades, ElementsAre(Grade::Low, Grade::High));
        EXPECT_EQ(arrays->Final->All.at(1)->Name, "Cy");
        bytes = ToNrbf(*arrays);
    }
    ExpectSameOpening(bytes, Sample("arrays"), 690);
}

TEST(NrbfTest, OldDataLeavesNewMembersAtTheirLoadingDefaultOrZero) {
    const auto later = FromNrbf<LaterScalars>(Sample("scalars"));
    EXPECT_EQ(later->Count, -7);
    EXPECT_EQ(later->Volume, 11);
    // The initialiser of 1 does not count when loading: a member that neither the stream nor
    // SetLoadingDefaults sets ends up zero.
    EXPECT_EQ(later->Plain, 0);
}

TEST(NrbfTest, ThreeLevelsListTheMembersThatTheFormatterDoes) {
    Leaf leaf;
    // The class's own members come first, then the inherited ones it can see, then the non-public
    // members of each base, nearest first, under that base's name. So the protected `P` appears
    // three times, the public `R` once, and the private `Q` only as "Base+Q".
    EXPECT_EQ(MemberNames(leaf), "L P R Mid+M Mid+P Base+P Base+Q");
    leaf.L = 1, leaf.M = 2, leaf.P = 3, leaf.Q = 4, leaf.R = 5;
    const auto back = FromNrbf<Leaf>(ToNrbf(leaf));
    EXPECT_EQ(std::tie(back->L, back->M, back->P, back->Q, back->R),
              std::tie(leaf.L, leaf.M, leaf.P, leaf.Q, leaf.R));
}

TEST(NrbfTest, NestedClassesAreStoredWithAPlusAndReadUnderTheirOlderNames) {
    EXPECT_EQ(TypeOf<Outer::Inner>().storedName, "Samples.Outer+Inner");
    Bytes bytes = ToNrbf(Outer::Inner{7});
    const std::string_view stored = "Samples.Outer+Inner";
    const auto at = std::search(bytes.begin(), bytes.end(), stored.begin(), stored.end());
    ASSERT_NE(at, bytes.end());
    // Turns the plus at index 13 into a dot. The text keeps its length, so the length byte before
    // it still holds and only the name differs.
    at[std::string_view("Samples.Outer").size()] = '.';
    EXPECT_EQ(FromNrbf<Outer::Inner>(bytes)->Depth, 7);

    EXPECT_EQ(FromNrbf<Renamed>(Sample("scalars"))->Tally, -7);
}

TEST(NrbfTest, ANamespaceStoredWithoutLeavesItsClassesNamedAsBefore) {
    // Described before the namespace was left out, and after it; a name of its own stays.
    EXPECT_EQ(TypeOf<Moved::Ledger>().storedName, "Ledger");
    EXPECT_EQ(TypeOf<Moved::Ledger::Entry>().storedName, "Ledger+Entry");
    EXPECT_EQ(TypeOf<Moved::Pinned>().storedName, "Samples.Pinned");
    EXPECT_EQ(FindType("Ledger"), &TypeOf<Moved::Ledger>());

    const Bytes bytes = ToNrbf(Moved::Ledger{{-4}});
    // The search covers the whole stream, so the namespace may not slip in through the nested
    // class's name either.
    EXPECT_TRUE(std::ranges::search(bytes, std::string_view("Moved")).empty());
    EXPECT_FALSE(std::ranges::search(bytes, std::string_view("Ledger+Entry")).empty());
    EXPECT_EQ(FromNrbf<Moved::Ledger>(bytes)->Last.Amount, -4);
}

TEST(NrbfTest, ClassRecordsWithoutMemberTypesAreRead) {
    for (const std::uint8_t record : {2, 3}) {
        Writing stream;
        stream.Header()
            .Put(record)
            .Put<std::int32_t>(1)
            .Text("Samples.Span")
            .Put<std::int32_t>(2)
            .Text("From")
            .Text("To");
        // Record 3 ends with the id of its library; record 2 is for system classes and has none.
        // Writing the id for both would shift the members that follow.
        if (record == 3) stream.Put<std::int32_t>(2);
        // Each member a typed primitive of its own: an Int32, then a Single.
        stream.Put<std::uint8_t>(8).Put<std::uint8_t>(8).Put<std::int32_t>(-3);
        stream.Put<std::uint8_t>(8).Put<std::uint8_t>(11).Put(2.5f);
        const auto span = FromNrbf<Span>(stream.End());
        // The cast makes a failure print a number, since a uint8_t would print as a character.
        EXPECT_EQ(span->From, -3) << int{record};
        EXPECT_EQ(span->To, 2.5f) << int{record};
    }
}

TEST(NrbfTest, AStreamMayNotAskForMuchMoreMemoryThanItsSize) {
    // Four million nulls in one record, beside a megabyte of text: 64 MB to take apart.
    constexpr int kNulls = 1 << 22;
    Writing stream;
    // Object 1 is a `Book` with one member, a string array, whose value is a reference to object
    // 3. The array comes as a record of its own afterwards, so its length is met only once the
    // class has been read.
    stream.Header()
        .Put<std::uint8_t>(5)
        .Put<std::int32_t>(1)
        .Text("Samples.Book")
        .Put<std::int32_t>(1)
        .Text("Lines")
        .Put<std::uint8_t>(6)
        .Put<std::int32_t>(2);
    stream.Put<std::uint8_t>(9).Put<std::int32_t>(3);
    stream.Put<std::uint8_t>(17).Put<std::int32_t>(3).Put<std::int32_t>(kNulls);
    stream.Put<std::uint8_t>(14).Put<std::int32_t>(kNulls);
    // Nothing refers to this text. It brings the stream itself above a megabyte, so the refusal
    // cannot rest on the stream being tiny.
    stream.Put<std::uint8_t>(6).Put<std::int32_t>(4).Text(std::string(1'100'000, 'w'));
    EXPECT_THROW(FromNrbf<Book>(stream.End()), NrbfError);

    // A 2^30 by 2^30 grid of numbers, whose size in memory wraps round to nothing.
    Writing grid;
    // That makes 2^60 elements. At 16 bytes each, as in the 64 MB above, the product is 2^64,
    // which is zero in 64-bit arithmetic, so a check made after multiplying would see no size at
    // all.
    grid.Header().Put<std::uint8_t>(7).Put<std::int32_t>(1).Put<std::uint8_t>(2);
    grid.Put<std::int32_t>(2).Put<std::int32_t>(1 << 30).Put<std::int32_t>(1 << 30);
    grid.Put<std::uint8_t>(0).Put<std::uint8_t>(8);
    EXPECT_THROW(FromNrbf<Arrays>(grid.End()), NrbfError);

    Roster many;
    many.resize(2'000);
    // A separate object for each place, so that the stream really holds more than the 500 objects
    // allowed below.
    for (auto& token : many) token = std::make_shared<Named>();
    const Bytes bytes = ToNrbf(many);
    EXPECT_EQ(FromNrbf<Roster>(bytes)->size(), many.size());
    EXPECT_THROW(FromNrbf<Roster>(bytes, {.mostObjects = 500}), NrbfError);
}

TEST(NrbfTest, DamagedStreamsAreRefusedCleanly) {
    EXPECT_THROW(FromNrbf<Arrays>(Sample("scalars")), NrbfError);
    const Bytes whole = Sample("arrays");
    // Tries each proper prefix, the empty one included. The loop stops short of the full length,
    // which is a valid stream.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        EXPECT_THROW(FromNrbf<Arrays>(std::span(whole).first(length)), NrbfError) << length;
    }
    RandomSource random;
    int refused = 0;
    for (int i = 0; i < 5000; ++i) {
        Bytes damaged = whole;
        damaged[random.Bits() % damaged.size()] = static_cast<std::uint8_t>(random.Bits());
        // A changed byte may only alter a number, or happen to equal the old one, so a successful
        // read is fine here. An exception of another type is not caught and fails the test.
        try {
            FromNrbf<Arrays>(damaged);
        } catch (const NrbfError&) {
            ++refused;
        }
    }
    // A floor well below the number of tries, to show that the damage does reach the reader's
    // checks.
    EXPECT_GT(refused, 500);
}

}  // namespace Samples
