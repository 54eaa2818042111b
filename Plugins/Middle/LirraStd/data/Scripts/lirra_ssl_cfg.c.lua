-- Writes lirra_ssl_cfg.c: the SSL/TLS library's versions, cipher suites,
-- limits and kernel objects, and the root certificates, client certificates
-- and private keys as constant DER bytes.
local app = require("ZoltGen").beside("LirraAppGen.lua")

local what = "SSL"
if app.unused("lirra_ssl_cfg.c", what) then
  return
end
local f = app.file("lirra_ssl_cfg.c", what, "lirra_ssl_types.h")

local versions = { [0] = "LIRRA_SSL_VER_SSL30", "LIRRA_SSL_VER_TLS10", "LIRRA_SSL_VER_TLS11",
                   "LIRRA_SSL_VER_TLS12" }
local ciphers = { [0] = "LIRRA_SSL_CIPHER_RC4_MD5", "LIRRA_SSL_CIPHER_RC4_SHA", "LIRRA_SSL_CIPHER_TDES",
                  "LIRRA_SSL_CIPHER_AES128", "LIRRA_SSL_CIPHER_AES256", "LIRRA_SSL_CIPHER_AES128_SHA256",
                  "LIRRA_SSL_CIPHER_AES256_SHA256" }

-- The names defined before the certificates': this file's and lirra_cfg.h's.
local function taken_names()
  local names = { lirra_ssl_root_cert = "this file", lirra_ssl_client_cert = "this file",
                  lirra_ssl_client_key = "this file", lirra_ssl_cfg = "this file" }
  for i, name in ipairs(app.interface_names()) do
    names[name] = "interface " .. i
  end
  for i, name in ipairs(app.socket_names()) do
    names[name] = "socket " .. i
  end
  return names
end

local function version(key)
  local value = app.int(key)
  return versions[value] or error(string.format("%s: %s %d is no version of the library", what, key, value), 0)
end

-- Every variable name becomes an array of this file: a C identifier, once,
-- and none of the names this file or the headers it includes define.
local names = taken_names()

-- One list of DER data: an array per record, named by its variable name,
-- then the table; the table's name and length ("NULL" and 0 when empty).
local function list(prefix, noun, table)
  local count = app.int("CFG_SSL_" .. prefix .. "_INFO_COUNT")
  if count == 0 then
    return "NULL", 0
  end
  local rows = {}
  for i = 0, count - 1 do
    local name = app.text("CFG_SSL_" .. prefix .. "_INFO_VARIABLE_NAME", i)
    local record = string.format('%s %d "%s"', noun, i + 1, (name:gsub("%c", "?")))
    if not app.is_identifier(name) then
      error(record .. " is not a C identifier", 0)
    end
    local other = names[name] or app.kernel_macro(name)
    if other then
      error(string.format("%s: the name is taken by %s", record, other), 0)
    end
    names[name] = record
    -- The DER file of the record's file: "" when the file is missing from
    -- the record or could not be used (a line above says why).
    local path = app.text("CFG_SSL_" .. prefix .. "_INFO_PATH", i)
    if path == "" then
      error(record .. ": no DER data (its file is not named, or cannot be read or decoded)", 0)
    end
    local bytes = app.project_file(path, record)
    f.line("")
    app.byte_array(f, "static const UB " .. name, bytes)
    rows[#rows + 1] = string.format("{ %s, %s, %dU }", app.c_string(name), name, #bytes)
  end
  f.array("LIRRA_SSL_DER", table, rows)
  return table, count
end

local roots, rootCount = list("RCERT", "root certificate", "lirra_ssl_root_cert")
local certs, certCount = list("CCERT", "client certificate", "lirra_ssl_client_cert")
local keys, keyCount = list("PKEY", "private key", "lirra_ssl_client_key")

local offered = {}
for n = 0, 6 do
  if app.int("CFG_LIRRA_SSL_CIPHER_SPEC", n) ~= 0 then
    offered[#offered + 1] = ciphers[n]
  end
end

f.line("")
f.line("const LIRRA_SSL_CFG lirra_ssl_cfg = {")
f.line("    %s, %s,", version("CFG_LIRRA_SSL_VERSION"), version("CFG_LIRRA_SSL_VERSION_MIN"))
f.line("    %s,", #offered > 0 and table.concat(offered, " |\n        ") or "0U")
f.line("    %s, %s, %s, %s, %s,", app.count("CFG_LIRRA_SSL_CERT_SIZE"), app.count("CFG_LIRRA_SSL_CERT_DEPTH"),
  app.count("CFG_LIRRA_SSL_CA_CERT_MAX"), app.count("CFG_LIRRA_SSL_MAX_SESSION"),
  app.count("CFG_LIRRA_SSL_MAX_CONNECTION"))
f.line("    %s, %s,", app.flag("CFG_LIRRA_SSL_ALLOW_MULTSK"), app.flag("CFG_LIRRA_SSL_GENERIC"))
f.line("    %s, %s, %s, %s, %s,", app.object("semaphore", app.text("CFG_LIRRA_SSL_CRYP_SEMID"), what),
  app.object("semaphore", app.text("CFG_LIRRA_SSL_HASH_SEMID"), what),
  app.object("fixed-size memory pool", app.text("CFG_LIRRA_SSL_MPFID"), what),
  app.count("CFG_LIRRA_SSL_NET_BUF_MPF_SZ"), app.count("CFG_LIRRA_SSL_NET_BUF_MPF_BLK"))
f.line("    %s, %s,", app.count("CFG_LIRRA_SSL_CRYP_TMO"), app.count("CFG_LIRRA_SSL_HASH_TMO"))
f.line("    %s, %dU, %s, %dU, %s, %dU", roots, rootCount, certs, certCount, keys, keyCount)
f.line("};")
f.save()
