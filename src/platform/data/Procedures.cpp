/*
 * Resolves the procedure names the program sends and finds the definition behind each. A
 * definition is a C++ handler or SQL text registered at run time, or a .sql resource under
 * :/suite/procedures. A name is parsed to a ProcedureName whose upper-case key indexes three maps
 * guarded by one mutex: registrations, definitions already parsed from files, and an index of
 * files built on first use. find() checks them in that order, so a registration hides a file of
 * the same name. Every change to the registrations bumps the generation.
 */
#include "platform/data/Procedures.h"

#include "platform/data/Error.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace suite {

namespace {

const QString kStation = QStringLiteral("STATION");
const QString kProcedureRoot = QStringLiteral(":/suite/procedures");

bool isIdentifier(QStringView name)
{
    if (name.isEmpty() || name.front().isDigit())
        return false;
    // Letters and digits are any Unicode ones QChar accepts, plus '_', so "2x" and "a-b" are
    // rejected.
    return std::all_of(name.begin(), name.end(), [](QChar c) { return c.isLetterOrNumber() || c == u'_'; });
}

QString unbracket(QString part)
{
    part = part.trimmed();
    // Strips one pair of brackets: " [dbo] " gives "dbo", while a lone "[" is too short and stays.
    if (part.size() >= 2 && part.startsWith(u'[') && part.endsWith(u']'))
        part = part.mid(1, part.size() - 2).trimmed();
    return part;
}

// The "-- params:" list of a procedure text, searched in its leading comment lines.
std::optional<QString> paramsLine(const QString& text)
{
    const QStringList lines = text.split(u'\n');
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty())
            continue;
        // Only the leading comment block is searched: blank lines are skipped and the first
        // non-comment line ends the search.
        if (!line.startsWith(QLatin1String("--")))
            break;
        const QString comment = line.mid(2).trimmed();
        // "--  Params: a, b?" yields "a, b?", while "-- params:" alone yields an empty list, which
        // differs from having no line.
        if (comment.startsWith(QLatin1String("params:"), Qt::CaseInsensitive))
            return comment.mid(7).trimmed();
    }
    return std::nullopt;
}

} // namespace

ProcedureName parseProcedureName(const QString& sent)
{
    // "STATION..X" splits into three parts with an empty middle, as does "Station.dbo.X"; only the
    // first and last count, so both resolve to STATION and X. Four or more parts leave both fields
    // empty and throw below.
    const QStringList parts = sent.trimmed().split(u'.');
    ProcedureName name;
    if (parts.size() == 1) {
        name.database = kStation;
        name.object = unbracket(parts[0]);
    } else if (parts.size() == 2 || parts.size() == 3) {
        name.database = unbracket(parts.front()).toUpper();
        name.object = unbracket(parts.back());
    }
    // An object with an inner space such as "a b" is refused; " X" was already trimmed by
    // unbracket.
    if (name.database.isEmpty() || name.object.isEmpty() || name.object.contains(u' '))
        throw data::Error(QStringLiteral("\"%1\" is not a procedure name").arg(sent));
    return name;
}

int ProcedureSignature::indexOf(QStringView name) const
{
    for (qsizetype i = 0; i < params.size(); ++i) {
        if (params[i].compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

void ProcedureSignature::checkCount(const QString& procedure, qsizetype count) const
{
    if (count >= required && count <= maxArgs())
        return;
    // With 2 of 3 parameters required, a count of 1 reads "expects 2 to 3 arguments, got 1"; with
    // 1 of 1, it reads "expects 1 argument, got 0".
    const QString expected = required == maxArgs() ? QString::number(required)
                                                   : QStringLiteral("%1 to %2").arg(required).arg(maxArgs());
    throw data::Error(QStringLiteral("Procedure %1 expects %2 argument%3, got %4")
                          .arg(procedure, expected, maxArgs() == 1 ? QString() : QStringLiteral("s"))
                          .arg(count));
}

ProcedureSignature parseSignature(const QString& list)
{
    ProcedureSignature signature;
    const QString trimmed = list.trimmed();
    if (trimmed.isEmpty())
        return signature;
    bool optionalSeen = false;
    // " @a, :b, c? " gives a, b and c with required 2, since '?', ':' and '@' are stripped before
    // the name is checked.
    for (QString param : trimmed.split(u',')) {
        param = param.trimmed();
        const bool optional = param.endsWith(u'?');
        if (optional)
            param.chop(1);
        param = param.trimmed();
        if (param.startsWith(u':') || param.startsWith(u'@'))
            param.remove(0, 1);
        if (!isIdentifier(param))
            throw data::Error(QStringLiteral("Bad parameter name \"%1\" in \"%2\"").arg(param, list));
        if (signature.indexOf(param) >= 0)
            throw data::Error(QStringLiteral("Parameter \"%1\" appears twice in \"%2\"").arg(param, list));
        // Optional parameters must all come last, so `required` counts a prefix of params, which
        // checkCount relies on.
        if (optionalSeen && !optional)
            throw data::Error(QStringLiteral("Required parameter \"%1\" follows an optional one in \"%2\"")
                                  .arg(param, list));
        optionalSeen = optionalSeen || optional;
        if (!optional)
            ++signature.required;
        signature.params.push_back(param);
    }
    return signature;
}

ProcedureDefinition parseProcedureText(const QString& name, const QString& text, const QString& origin)
{
    const std::optional<QString> params = paramsLine(text);
    if (!params)
        throw data::Error(QStringLiteral("Procedure %1 (%2) has no \"-- params:\" line").arg(name, origin));
    ProcedureDefinition definition;
    definition.name = name;
    definition.origin = origin;
    // A signature error is rethrown with the procedure's name and origin added.
    try {
        definition.signature = parseSignature(*params);
    } catch (const data::Error& e) {
        throw data::Error(QStringLiteral("Procedure %1 (%2): %3").arg(name, origin, e.description()));
    }
    definition.body = text;
    return definition;
}

ProcedureRegistry::ProcedureRegistry() = default;

void ProcedureRegistry::registerHandler(const QString& name, const QString& params, ProcedureHandler handler)
{
    // Name and params are parsed before the lock, so a bad one throws with the registry unchanged.
    const ProcedureName resolved = parseProcedureName(name);
    auto definition = std::make_shared<ProcedureDefinition>();
    definition->name = resolved.display();
    definition->origin = QStringLiteral("C++ handler");
    definition->signature = parseSignature(params);
    definition->handler = std::move(handler);
    std::lock_guard lock(m_mutex);
    m_registered[resolved.key()] = std::move(definition);
    ++m_generation;
}

void ProcedureRegistry::registerSql(const QString& name, const QString& text)
{
    const ProcedureName resolved = parseProcedureName(name);
    auto definition = std::make_shared<ProcedureDefinition>(
        parseProcedureText(resolved.display(), text, QStringLiteral("registered SQL")));
    std::lock_guard lock(m_mutex);
    m_registered[resolved.key()] = std::move(definition);
    ++m_generation;
}

void ProcedureRegistry::unregister(const QString& name)
{
    const QString key = parseProcedureName(name).key();
    std::lock_guard lock(m_mutex);
    // The generation moves only when something was removed.
    if (m_registered.erase(key) > 0)
        ++m_generation;
}

void ProcedureRegistry::indexFiles() const
{
    if (m_indexed)
        return;
    // Marked first, and both callers hold m_mutex, so the resources are scanned once per registry.
    m_indexed = true;
    QDirIterator it(kProcedureRoot, { QStringLiteral("*.sql") }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        if (info.baseName().startsWith(QLatin1String("README"), Qt::CaseInsensitive))
            continue;
        // The key is the parent directory and the file name without its last extension, both
        // upper-cased: station/Nurse_X.sql becomes "STATION.NURSE_X", matching
        // ProcedureName::key() for "STATION..Nurse_X".
        const QString database = info.dir().dirName().toUpper();
        m_files[database + u'.' + info.completeBaseName().toUpper()] = path;
    }
}

std::shared_ptr<const ProcedureDefinition> ProcedureRegistry::find(const QString& name) const
{
    const ProcedureName resolved = parseProcedureName(name);
    const QString key = resolved.key();
    std::lock_guard lock(m_mutex);
    if (auto it = m_registered.find(key); it != m_registered.end())
        return it->second;
    if (auto it = m_parsed.find(key); it != m_parsed.end())
        return it->second;
    // A file is read and parsed only when first asked for.
    indexFiles();
    const auto file = m_files.find(key);
    if (file == m_files.end())
        return nullptr;
    QFile source(file->second);
    if (!source.open(QIODevice::ReadOnly))
        throw data::Error(QStringLiteral("Cannot read %1").arg(file->second));
    const QFileInfo info(file->second);
    // The display name keeps the file name's case but takes the upper-cased database from the name
    // as sent.
    const QString display = resolved.database + u'.' + info.completeBaseName();
    auto definition = std::make_shared<const ProcedureDefinition>(
        parseProcedureText(display, QString::fromUtf8(source.readAll()), file->second));
    // Reached only when parsing succeeded, so a failing file is read again on the next find.
    m_parsed[key] = definition;
    return definition;
}

QStringList ProcedureRegistry::fileProcedures() const
{
    std::lock_guard lock(m_mutex);
    indexFiles();
    QStringList names;
    for (const auto& [key, path] : m_files) {
        const QFileInfo info(path);
        names.push_back(info.dir().dirName().toUpper() + u'.' + info.completeBaseName());
    }
    names.sort(Qt::CaseInsensitive);
    return names;
}

quint64 ProcedureRegistry::generation() const
{
    return m_generation.load(std::memory_order_acquire);
}

ProcedureRegistry& procedures()
{
    // Built on first call, and C++ runs that initialisation once across threads.
    static ProcedureRegistry registry;
    return registry;
}

} // namespace suite
