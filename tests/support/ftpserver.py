#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A local FTP server for the upload tests.

Serves one user with a password on 127.0.0.1, on a free port, with the given folder as the
user's login folder. Prints "PORT <n>" once it listens and "VERBINDUNG" for every connection it
accepts, so that a test can tell whether the program connected at all.

  --tls DIR        explicit FTPS, required on control and data connection; the server writes a
                   fresh self-signed certificate for 127.0.0.1 to DIR/zertifikat.pem
  --stumm BEFEHL   never answers this command ("GRUSS" for the greeting after the connect)
  --verweigere BEFEHL=CODE
                   refuses the first command of this name with this reply code (a 4xx: a
                   temporary failure, such as a full disk)
  --abbruch-beim-hochladen BYTES
                   drops the connection (control and data) of an upload once that many bytes
                   have arrived; what arrived stays in the file, as on a server whose link broke
  --umbenennen nie                 refuses every rename ("550 Not enough privileges.")
  --umbenennen nicht-ueber-datei   refuses a rename onto an existing file ("550 File exists."),
                                   as some servers do
  --bericht DATEI  writes "PORT" and "VERBINDUNG" into this file instead of standard output and
                   ends when the file's folder is removed: a Windows test under Wine gets
                   neither the pipes nor a handle of a Linux process it starts

Paths of a Windows program under Wine ("C:/users/...") are taken through the Wine prefix.
"""

import argparse
import datetime
import os
import re
import sys
import threading
import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer


def schreibe_zertifikat(ordner):
    from cryptography import x509
    from cryptography.hazmat.primitives import hashes, serialization
    from cryptography.hazmat.primitives.asymmetric import rsa
    from cryptography.x509.oid import NameOID
    import ipaddress

    schluessel = rsa.generate_private_key(public_exponent=65537, key_size=2048)
    name = x509.Name([x509.NameAttribute(NameOID.COMMON_NAME, "127.0.0.1")])
    jetzt = datetime.datetime.utcnow()
    zertifikat = (
        x509.CertificateBuilder()
        .subject_name(name)
        .issuer_name(name)
        .public_key(schluessel.public_key())
        .serial_number(x509.random_serial_number())
        .not_valid_before(jetzt - datetime.timedelta(days=1))
        .not_valid_after(jetzt + datetime.timedelta(days=2))
        .add_extension(x509.BasicConstraints(ca=True, path_length=None), critical=True)
        .add_extension(
            x509.SubjectAlternativeName([x509.IPAddress(ipaddress.ip_address("127.0.0.1"))]),
            critical=False,
        )
        .sign(schluessel, hashes.SHA256())
    )
    zertifikat_pfad = os.path.join(ordner, "zertifikat.pem")
    schluessel_pfad = os.path.join(ordner, "schluessel.pem")
    with open(zertifikat_pfad, "wb") as f:
        f.write(zertifikat.public_bytes(serialization.Encoding.PEM))
    with open(schluessel_pfad, "wb") as f:
        f.write(
            schluessel.private_bytes(
                serialization.Encoding.PEM,
                serialization.PrivateFormat.TraditionalOpenSSL,
                serialization.NoEncryption(),
            )
        )
    return zertifikat_pfad, schluessel_pfad


def unix_pfad(pfad):
    if pfad is None or not re.match(r"^[A-Za-z]:[\\/]", pfad):
        return pfad
    wine = os.environ.get("WINEPREFIX") or os.path.expanduser("~/.wine")
    return os.path.join(wine, "dosdevices", pfad[0].lower() + ":", pfad[3:].replace("\\", "/"))


def berichte(bericht, zeile):
    if bericht is None:
        print(zeile, flush=True)
        return
    with open(bericht, "a") as f:
        f.write(zeile + "\n")


def ende_mit_ordner(ordner):
    while os.path.isdir(ordner):
        time.sleep(0.2)
    os._exit(0)


def main():
    argumente = argparse.ArgumentParser()
    argumente.add_argument("--ordner", required=True)
    argumente.add_argument("--user", required=True)
    argumente.add_argument("--passwort", required=True)
    argumente.add_argument("--tls")
    argumente.add_argument("--stumm", default="")
    argumente.add_argument("--verweigere", default="")
    argumente.add_argument("--abbruch-beim-hochladen", type=int, default=0)
    argumente.add_argument("--umbenennen", choices=["nie", "nicht-ueber-datei"])
    argumente.add_argument("--bericht")
    a = argumente.parse_args()
    a.ordner, a.tls, a.bericht = unix_pfad(a.ordner), unix_pfad(a.tls), unix_pfad(a.bericht)
    if a.bericht:
        ordner = os.path.dirname(a.bericht)
        threading.Thread(target=ende_mit_ordner, args=(ordner,), daemon=True).start()

    basis = TLS_FTPHandler if a.tls else FTPHandler
    stumm = a.stumm.upper()
    verweigert, _, verweigert_code = a.verweigere.upper().partition("=")
    offen = [bool(verweigert)]  # the refusal is still to come

    class Handler(basis):
        def on_connect(self):
            berichte(a.bericht, "VERBINDUNG")

        def handle(self):
            if stumm == "GRUSS":
                self.on_connect()
                return  # accepted, but the greeting never comes
            super().handle()

        def pre_process_command(self, line, cmd, arg):
            if cmd == stumm:
                return  # this command is never answered
            if offen[0] and cmd == verweigert:
                offen[0] = False
                self.respond(verweigert_code + " Refused by the test server.")
                return
            super().pre_process_command(line, cmd, arg)

        def ftp_RNTO(self, path):
            if a.umbenennen == "nicht-ueber-datei" and os.path.exists(path):
                self._rnfr = None
                self.respond("550 File exists.")
                return None
            return super().ftp_RNTO(path)

    if a.tls:

        class DatenHandler(TLS_DTPHandler):
            # libcurl starts the data connection's TLS handshake before it sends STOR; the
            # library's handler would take that early data for a closed connection.
            def readable(self):
                return self._ssl_accepting or super().readable()

        Handler.dtp_handler = DatenHandler
        Handler.certfile, Handler.keyfile = schreibe_zertifikat(a.tls)
        Handler.tls_control_required = True
        Handler.tls_data_required = True
        # Clients resume the control connection's TLS session on the data connection (servers
        # commonly require it); OpenSSL resumes only with a session id context.
        Handler.get_ssl_context().set_session_id(b"kabri-test")

    if a.abbruch_beim_hochladen:

        class AbbrechenderDatenHandler(Handler.dtp_handler):
            # Every chunk received passes the data wrapper before it is written; once enough
            # arrived, the connection is dropped at the loop's next turn.
            def enable_receiving(self, art, befehl):
                super().enable_receiving(art, befehl)
                self.umwandlung = self._data_wrapper or (lambda stueck: stueck)
                self._data_wrapper = self.zaehle

            def zaehle(self, stueck):
                if self.tot_bytes_received >= a.abbruch_beim_hochladen and not self.abgebrochen:
                    self.abgebrochen = True
                    self.ioloop.call_later(0, self.cmd_channel.close)
                return self.umwandlung(stueck)

            abgebrochen = False

        Handler.dtp_handler = AbbrechenderDatenHandler

    berechtigung = DummyAuthorizer()
    rechte = "elradmw" if a.umbenennen == "nie" else "elradfmw"
    berechtigung.add_user(a.user, a.passwort, a.ordner, perm=rechte)
    Handler.authorizer = berechtigung
    Handler.passive_ports = None

    server = FTPServer(("127.0.0.1", 0), Handler)
    berichte(a.bericht, "PORT %d" % server.address[1])
    server.serve_forever()


if __name__ == "__main__":
    import logging

    logging.disable(logging.CRITICAL)
    sys.exit(main())
